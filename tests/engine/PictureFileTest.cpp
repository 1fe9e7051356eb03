// Decoding pictures: every kind of PNG, and damaged files of every sort refused at no more cost than sound ones.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <thread>

#include "Pictures.h"
#include "support/Sandbox.h"

namespace engine::test {
namespace {

using testing::HasSubstr;

// Builds PNG and JPEG files byte by byte, sound or damaged on purpose, and checks what readPicture
// makes of them. The small builders nest: big-endian numbers go into chunks, chunks into a header,
// and png() joins signature, header, extra chunks and deflated rows into a file. Pictures expected
// to decode are read in the test's own process and compared by pixel or by success alone. Damaged
// ones go through decodeAlone, which forks a child, collects its verdict and log over a pipe, and
// measures time and memory. The PNG damage test first measures a sound file the same way, because
// its limits are relative to that baseline.
std::string bigEndian(std::uint32_t value, int size = 4) {
    std::string bytes;
    // Runs from the highest wanted byte down, so a size of 2 keeps the low 16 bits: 0x0102 gives
    // 01 02. Higher bits are dropped without notice.
    for (int i = size - 1; i >= 0; --i) bytes.push_back(static_cast<char>(value >> 8 * i));
    return bytes;
}

// A PNG chunk is length, name, data and checksum. The length counts the data alone while the
// checksum covers name and data, which is why those two are joined first. An empty chunk is
// therefore 12 bytes long.
std::string chunk(std::string_view name, std::string_view data) {
    const std::string named = std::string(name) + std::string(data);
    const auto sum = crc32(0, reinterpret_cast<const Bytef*>(named.data()), static_cast<uInt>(named.size()));
    return bigEndian(static_cast<std::uint32_t>(data.size())) + named + bigEndian(static_cast<std::uint32_t>(sum));
}

// The data is 13 bytes (4 + 4 + 5), so the whole chunk takes 25. After the 8-byte signature the
// next chunk starts at byte 33, the offset that the expected messages below name.
std::string header(std::uint32_t width, std::uint32_t height, int depth, int colourType, bool interlaced = false) {
    return chunk("IHDR", bigEndian(width) + bigEndian(height) +
                             std::string{static_cast<char>(depth), static_cast<char>(colourType), 0, 0,
                                         static_cast<char>(interlaced)});
}

// `raw` is the filtered rows, filter bytes included, inflated in pieces so that the stream needs no large buffer.
std::string deflated(std::string_view raw, std::size_t repeats = 1) {
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    std::string out;
    std::vector<Bytef> buffer(1 << 16);
    // The same input is fed again on each turn, so the inflated size is raw.size() times repeats
    // without a buffer of that size.
    for (std::size_t i = 0; i < repeats; ++i) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.data()));
        stream.avail_in = static_cast<uInt>(raw.size());
        // Z_FINISH goes with the last turn alone; given earlier it would end the stream before the
        // remaining repeats were in it.
        const int flush = i + 1 == repeats ? Z_FINISH : Z_NO_FLUSH;
        // A completely filled buffer means that deflate may have more to give, so it is called
        // again until it leaves room. By then it has also taken in all of the input, and next_in
        // can be set anew.
        do {
            stream.next_out = buffer.data();
            stream.avail_out = static_cast<uInt>(buffer.size());
            deflate(&stream, flush);
            out.append(reinterpret_cast<char*>(buffer.data()), buffer.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return out;
}

constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n";

// `middle` is for chunks that must stand between header and image data, such as PLTE and tRNS.
// `raw` is given inflated, each row with its filter byte in front.
std::string png(const std::string& head, const std::string& middle, const std::string& raw) {
    return std::string(kSignature) + head + middle + chunk("IDAT", deflated(raw)) + chunk("IEND", "");
}

Color pixel(const Pixels& pixels, int x, int y) {
    return pixels.at(x, y);
}

// Each file is one row with filter byte 0, and the wanted values follow from its bits. The 4-bit
// grey 0x5F holds 5 and 15, which scale by 17 to 85 and 255. Grey 200 with alpha 128 is
// premultiplied to 200 * 128 / 255, about 100. The palette byte 0x1B holds the indices 0, 1, 2 and
// 3.
TEST(PngTest, EveryColourTypeAndDepthGivesItsPixels) {
    // Red, green and blue. The length is passed because the literal contains zero bytes, at the
    // first of which a plain C string would end; the rows in the cases do the same.
    const std::string plte = chunk("PLTE", std::string("\xFF\0\0\0\xFF\0\0\0\xFF", 9));
    const struct {
        const char* name;
        std::string file;
        std::vector<Color> wanted;  // premultiplied, one row
    } cases[] = {
        {"grey 1-bit", png(header(3, 1, 1, 0), "", std::string("\0\xA0", 2)), {kWhite, kBlack, kWhite}},
        {"grey 4-bit", png(header(2, 1, 4, 0), "", std::string("\0\x5F", 2)), {{85, 85, 85, 255}, kWhite}},
        // The transparent grey is compared at the full depth: 0x0102 is clear, 0x0103 is not.
        {"grey 16-bit, one clear",
         png(header(2, 1, 16, 0), chunk("tRNS", bigEndian(0x0102, 2)), std::string("\0\x01\x02\x01\x03", 5)),
         {{0, 0, 0, 0}, {1, 1, 1, 255}}},
        {"grey and alpha", png(header(1, 1, 8, 4), "", std::string("\0\xC8\x80", 3)), {{100, 100, 100, 128}}},
        {"colour, one clear",
         png(header(2, 1, 8, 2), chunk("tRNS", bigEndian(10, 2) + bigEndian(20, 2) + bigEndian(30, 2)),
             std::string("\0\x0A\x14\x1E\x0A\x14\x1F", 7)),
         {{0, 0, 0, 0}, {10, 20, 31, 255}}},
        {"colour and alpha, 16-bit",
         png(header(1, 1, 16, 6), "", std::string("\0\xFF\x00\x80\x00\x00\x00\x80\xFF", 9)),
         {{128, 64, 0, 128}}},
        // The second index has half its alpha; the fourth is past the palette.
        {"palette 2-bit",
         png(header(4, 1, 2, 3), plte + chunk("tRNS", std::string("\xFF\x80", 2)), std::string("\0\x1B", 2)),
         {kRed, {0, 128, 0, 128}, {0, 0, 255, 255}, kBlack}},
    };
    for (const auto& [name, file, wanted] : cases) {
        const pelmora::test::Sandbox sandbox;
        sandbox.addAsset("p.png", file);
        const auto pixels = readPicture("p.png", PixelFormat::Rgba8888);
        ASSERT_TRUE(pixels) << name << "\n" << sandbox.log();
        // Must stop the test on a mismatch, since the loop below uses the picture's width to index
        // `wanted`.
        ASSERT_EQ(pixels->width, static_cast<int>(wanted.size())) << name;
        for (int x = 0; x < pixels->width; ++x) EXPECT_EQ(pixel(*pixels, x, 0), wanted[x]) << name << " at " << x;
    }
}

// Nine by nine has pixels in every one of the seven passes, and passes of unequal widths.
TEST(PngTest, AnInterlacedPictureIsTheSameAsAPlainOne) {
    constexpr int kSide = 9;
    // Runs from 0 to 80, a different grey for each pixel, so a pixel put in the wrong place
    // changes the result.
    const auto value = [](std::uint32_t x, std::uint32_t y) { return static_cast<char>(y * kSide + x); };
    std::string plain;
    for (int y = 0; y < kSide; ++y) {
        plain.push_back(0);
        for (int x = 0; x < kSide; ++x) plain.push_back(value(x, y));
    }
    std::string interlaced;
    // First column, first row, column step and row step of each Adam7 pass.
    const std::uint32_t passes[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                        {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    for (const auto& [x0, y0, dx, dy] : passes) {
        for (std::uint32_t y = y0; y < kSide; y += dy) {
            // Each row of a pass has its own filter byte. PNG stores nothing at all for a pass
            // without pixels, so kSide must stay above 4: at 4 the second pass, which starts at
            // column 4, would get filter bytes but no pixels.
            interlaced.push_back(0);
            for (std::uint32_t x = x0; x < kSide; x += dx) interlaced.push_back(value(x, y));
        }
    }
    const pelmora::test::Sandbox sandbox;
    sandbox.addAsset("plain.png", png(header(kSide, kSide, 8, 0), "", plain));
    sandbox.addAsset("interlaced.png", png(header(kSide, kSide, 8, 0, true), "", interlaced));
    const auto one = readPicture("plain.png", PixelFormat::Rgba8888);
    const auto other = readPicture("interlaced.png", PixelFormat::Rgba8888);
    ASSERT_TRUE(one && other) << sandbox.log();
    // Pins one pixel to its known value, 67, so that two pictures that are wrong in the same way
    // do not pass as equal.
    EXPECT_EQ(pixel(*one, 4, 7).r, 7 * kSide + 4);
    EXPECT_EQ(one->bytes, other->bytes);
}

// The library's writer picks a filter for each row, so a picture of varied colours comes back through all five.
TEST(PngTest, APictureWrittenByTheLibraryComesBackWhole) {
    const pelmora::test::Sandbox sandbox;
    std::vector<Color> colors;
    for (int i = 0; i < 37 * 23; ++i) {
        const auto shade = [&](int k) { return static_cast<std::uint8_t>((i * k) ^ (i >> 3)); };
        // Every fifth pixel is opaque and the others have varied alpha, so both plain and
        // premultiplied colours are checked.
        colors.push_back({shade(7), shade(13), shade(29), static_cast<std::uint8_t>(i % 5 == 0 ? 255 : shade(3))});
    }
    addPicture("varied.png", 37, colors);
    const auto pixels = readPicture("varied.png", PixelFormat::Rgba8888);
    ASSERT_TRUE(pixels) << sandbox.log();
    for (int i = 0; i < 37 * 23; ++i) {
        const Color want = colors[i];
        // The colours are written unmultiplied and read back premultiplied. Adding 127 rounds to
        // the nearest value: 200 at alpha 128 gives 25727 / 255, which is 100, and at alpha 255 a
        // colour stays as it is.
        const auto times = [&](std::uint8_t c) { return static_cast<std::uint8_t>((c * want.a + 127) / 255); };
        ASSERT_EQ(pixel(*pixels, i % 37, i / 37), (Color{times(want.r), times(want.g), times(want.b), want.a}))
            << "pixel " << i;
    }
}

// How a decode in a process of its own went: whether it ended in time, and what it cost.
struct Trial {
    // True when the child exited by itself with status 0; a crash or a kill at the time limit
    // leaves it false.
    bool ended = false;
    bool decoded = false;
    double seconds = 0;
    long addedKib = 0;  // the most memory that the decode added to what the process held before
    std::string log;
};

long residentKib() {
    long pages = 0;
    long resident = 0;
    // The second field of statm is the resident size in pages. The first has to be read to get
    // past it. If the file can't be read, the result is 0.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// A decode that hangs would hang the test too, so it runs in a child that is killed when its time is up.
Trial decodeAlone(const pelmora::test::Sandbox& sandbox, const std::string& path, std::chrono::seconds limit) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    // Taken before the fork, because the child starts with the parent's memory and its peak
    // includes that.
    const long before = residentKib();
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const bool decoded = readPicture(path, PixelFormat::Rgba8888).has_value();
        // One digit for the verdict, then the log as text. The parent splits them again by
        // position.
        const std::string report = (decoded ? "1" : "0") + sandbox.log();
        [[maybe_unused]] const auto written = write(pipeEnds[1], report.data(), report.size());
        // Ends the child without running exit handlers or flushing stdio buffers copied from the
        // parent, which would otherwise print pending test output twice.
        _exit(0);
    }
    // The parent's copy of the write end has to go, or the last read loop would wait for an end of
    // file that can't come while the parent itself holds the pipe open.
    close(pipeEnds[1]);
    Trial trial;
    std::string report;
    int status = 0;
    rusage usage{};
    for (;;) {
        pollfd readable{.fd = pipeEnds[0], .events = POLLIN};
        // Waits up to 10 ms, which also paces the loop. Reading while the child runs matters,
        // since a report larger than the pipe's buffer would block the child's write until someone
        // drained it.
        if (poll(&readable, 1, 10) > 0) {
            char buffer[4096];
            const auto got = read(pipeEnds[0], buffer, sizeof buffer);
            if (got > 0) report.append(buffer, static_cast<std::size_t>(got));
        }
        // WNOHANG returns 0 while the child still runs. wait4 gives the usage of this one child,
        // whereas getrusage for children would report the largest peak among all those waited for
        // so far.
        if (wait4(child, &status, WNOHANG, &usage) == child) {
            trial.ended = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            break;
        }
        if (std::chrono::steady_clock::now() - start > limit) {
            kill(child, SIGKILL);
            // Blocks until the killed child is reaped, which leaves no zombie and still fills in
            // `usage`.
            wait4(child, &status, 0, &usage);
            break;
        }
    }
    // Collects what was still in the pipe when the child ended. An end of file gives 0 and stops
    // the loop here; an error gives -1, which counts as true and needs the check inside.
    for (char buffer[4096]; const auto got = read(pipeEnds[0], buffer, sizeof buffer);) {
        if (got <= 0) break;
        report.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipeEnds[0]);
    trial.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // On Linux ru_maxrss is the peak resident size in KiB, the same unit as `before`.
    trial.addedKib = usage.ru_maxrss - before;
    trial.decoded = report.starts_with('1');
    // substr(1) throws on an empty string, and the report is empty when the child was killed
    // before it wrote.
    trial.log = report.empty() ? "" : report.substr(1);
    return trial;
}

std::string cut(std::string_view file, std::size_t length) {
    return std::string(file.substr(0, length));
}

TEST(PngTest, ADamagedPictureIsRefusedAtOnceWithItsPathAndWhatIsWrong) {
    const pelmora::test::Sandbox sandbox;
    // A 64x64 picture of 64 rows, each of a filter byte and 64 four-byte pixels.
    const std::string head = header(64, 64, 8, 6);
    // 64 * 257 = 16448 bytes, the size that the expected messages quote. All zeros means filter 0
    // and clear pixels.
    const std::string rows(64 * (1 + 64 * 4), '\0');
    const std::string sound = png(head, "", rows);
    const std::size_t imageData = kSignature.size() + head.size();
    // The closing IEND chunk has no data, so it is the last 12 bytes.
    const std::size_t imageEnd = sound.size() - 12;

    // 141 bytes: the header, then a text chunk that claims 2 GiB, of which the file holds a hundred bytes.
    std::string text = std::string(kSignature) + head + bigEndian(0x7FFFFFFF) + "tEXtComment";
    // The chunk's data begins at byte 41, so a file of 141 bytes holds a hundred bytes of it.
    text.append(141 - text.size(), 'x');
    ASSERT_EQ(text.size(), 141u);

    // Some 24 MB of zeros in some 24 kB, under a header that declares 16 kB.
    const std::string inflating =
        std::string(kSignature) + head + chunk("IDAT", deflated(std::string(1 << 20, '\0'), 24)) + chunk("IEND", "");

    std::string badSum = sound;
    // Byte 20 of the chunk lies past its length and name, in the compressed data. Length and name
    // stay right, and the checksum is what gives the damage away.
    badSum[imageData + 20] ^= 1;

    const struct {
        const char* path;
        std::string file;
        // Matched as a part of the log, so it may stop early, as where the claimed length depends
        // on how well zlib compresses. In the split case the offset is 33 + 12 for the empty IDAT
        // + 13 for the text chunk = 58.
        std::string reason;
    } cases[] = {
        {"text.png", text, "the chunk tEXt at byte 33 claims 2147483647 bytes, past the end of the file (141 bytes)"},
        {"inflating.png", inflating, "its image data inflates past the 16448 bytes that its header declares"},
        {"short.png", png(head, "", rows.substr(0, rows.size() / 2)),
         "its image data inflates to 8224 of the 16448 bytes that its header declares"},
        {"sum.png", badSum, "the chunk IDAT at byte 33 fails its checksum"},
        {"no data.png", std::string(kSignature) + head + chunk("IEND", ""), "it has no image data"},
        {"cut in a length.png", cut(sound, imageData + 3), "the chunk at byte 33 is cut short"},
        {"cut in the data.png", cut(sound, imageData + 30), "the chunk IDAT at byte 33 claims"},
        {"cut before the end.png", cut(sound, imageEnd),
         fmt::format("the file ends after {} bytes, before its last chunk", imageEnd)},
        {"split data.png",
         std::string(kSignature) + head + chunk("IDAT", "") + chunk("tEXt", "a") + chunk("IDAT", deflated(rows)) +
             chunk("IEND", ""),
         "its image data is broken by another chunk before byte 58"},
    };
    sandbox.addAsset("sound.png", sound);
    const Trial baseline = decodeAlone(sandbox, "sound.png", std::chrono::seconds(10));
    // Without a sound decode there is no cost to compare with, so the test stops here.
    ASSERT_TRUE(baseline.ended && baseline.decoded) << baseline.log;

    for (const auto& [path, file, reason] : cases) {
        sandbox.addAsset(path, file);
        const Trial trial = decodeAlone(sandbox, path, std::chrono::seconds(10));
        EXPECT_TRUE(trial.ended) << path << " still decoding after " << trial.seconds << " s";
        EXPECT_FALSE(trial.decoded) << path;
        EXPECT_THAT(trial.log, HasSubstr(fmt::format("picture {} is damaged: {}", path, reason))) << path;
        // A sound picture's decode, and a margin for the moment at which the child is measured.
        EXPECT_LT(trial.addedKib, baseline.addedKib + 4096) << path;
        // The two seconds allow for a busy machine, and are still well under the ten after which
        // the child is killed.
        EXPECT_LT(trial.seconds, baseline.seconds + 2) << path;
    }
}

// A JPEG's segments, each an 0xFF, a marker and, for most, a length that counts itself.
std::string segment(std::uint8_t marker, std::string_view data) {
    // The length has two bytes and includes them, so `data` may hold at most 65533 bytes. Six
    // bytes of data give 00 08.
    return std::string{'\xFF', static_cast<char>(marker)} + bigEndian(static_cast<std::uint32_t>(data.size() + 2), 2) +
           std::string(data);
}

TEST(JpegTest, ADamagedPictureIsRefusedAtOnceWithItsPathAndWhatIsWrong) {
    const pelmora::test::Sandbox sandbox;
    const std::string photo = *files::read(FIXTURE_FOLDER "/photo.jpg");
    const std::size_t scan = photo.find("\xFF\xDA");
    const std::size_t end = photo.rfind("\xFF\xD9");
    // The cuts below rely on the end marker being the last two bytes of the fixture.
    ASSERT_TRUE(scan != std::string::npos && end == photo.size() - 2);
    const std::string beforeEnd = photo.substr(0, end);
    // From the scan's marker up to the end marker, so that it can be repeated.
    const std::string scanOnward = photo.substr(scan, end - scan);

    // A note after the image data that claims far more than the file holds.
    std::string note = beforeEnd + segment(0xFE, "a note");
    // Overwrites the high byte of the length: 00 08 becomes 7F 08, which is 32520.
    note[beforeEnd.size() + 2] = '\x7F';
    std::string manyScans = photo.substr(0, scan);
    // One more than the hundred scans that the expected message allows.
    for (int i = 0; i < 101; ++i) manyScans += scanOnward;
    const struct {
        const char* path;
        std::string file;
        std::string reason;
    } cases[] = {
        {"note.jpg", note + "\xFF\xD9",
         fmt::format("the segment FE at byte {} claims 32520 bytes, past the end of the file", beforeEnd.size())},
        {"early.jpg", cut(photo, 30), "the segment DB at byte 20 claims 67 bytes, past the end of the file (30 bytes)"},
        {"cut in the data.jpg", cut(photo, scan + 20), "the file ends after 286 bytes, inside the image data"},
        {"cut before the end.jpg", beforeEnd, "the file ends after 288 bytes, inside the image data"},
        {"many scans.jpg", manyScans + "\xFF\xD9", "it has more than 100 scans"},
    };
    // The offsets in the messages belong to this fixture: its scan starts at byte 266 and its end
    // marker at 288. A new photo.jpg needs new numbers.
    for (const auto& [path, file, reason] : cases) {
        sandbox.addAsset(path, file);
        const Trial trial = decodeAlone(sandbox, path, std::chrono::seconds(10));
        EXPECT_TRUE(trial.ended) << path;
        EXPECT_FALSE(trial.decoded) << path;
        EXPECT_THAT(trial.log, HasSubstr(fmt::format("picture {} is damaged: {}", path, reason))) << path;
    }

    // What follows the end marker is not part of the picture.
    sandbox.addAsset("trailing.jpg", photo + std::string(100, '\xFF'));
    // Read in this process, since a decode is expected to succeed here.
    EXPECT_TRUE(readPicture("trailing.jpg", PixelFormat::Rgba8888)) << sandbox.log();
}

}  // namespace
}  // namespace engine::test

/*
 * Turns the bytes of a PNG into Rgba8888 pixels and measures how much of a JPEG is picture,
 * without decoding the JPEG. For a PNG, one walk over the chunks gathers a Layout whose image data
 * still points into the caller's bytes, so those must outlive the decoding. The size that the
 * header implies then fixes the buffer to inflate into, and the rows in it are unfiltered in order
 * and either expanded into pixels or closed up where they lie. The JPEG side hops from marker to
 * marker by the segment lengths and scans only the coded data byte by byte. Functions that can
 * fail return nothing and leave the reason in `fault`.
 */
#include "engine/gfx/PictureFile.h"

#include <fmt/core.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <span>
#include <vector>

namespace engine::picture_file {
namespace {

constexpr int kChannels = 4;

// Reads no bounds of its own: the caller must have checked that `size` bytes lie at `at`, and
// `size` may be at most 4. The bytes 01 02 give 1 << 8 | 2 = 258. The cast to an unsigned byte
// matters, since a plain char of 0x80 or more may be negative and would set all the higher bits.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

// The names of chunks and markers are shown as they stand, and so must not carry control characters into the log.
std::string printable(std::string_view name) {
    std::string shown;
    for (const char c : name) shown += (c >= 0x20 && c < 0x7F) ? c : '?';
    return shown;
}

// ---- PNG ----

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
// A chunk is its length, its name, its data and a checksum over the name and the data.
constexpr std::size_t kChunkFrame = 12;
// The highest value of a signed 32-bit number. The same limit holds for the sides of the picture,
// which lets them be stored as int later.
constexpr std::uint32_t kLongestChunk = 0x7FFFFFFF;

struct Header {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int depth = 0;  // bits in a sample
    int colourType = 0;
    bool interlaced = false;

    // For a header that passed fairDepth, the default stands for types 0 and 3 alone.
    int samples() const {
        switch (colourType) {
            case 2:
                return 3;
            case 4:
                return 2;
            case 6:
                return 4;
            default:
                return 1;  // grey, or an index into the palette
        }
    }
    int bitsPerPixel() const { return samples() * depth; }
    // Rows are padded to whole bytes, hence the rounding up: 5 pixels of 2 bits are 10 bits, and
    // (10 + 7) / 8 gives 2 bytes.
    std::size_t rowBytes(std::uint32_t pixels) const {
        return (static_cast<std::size_t>(pixels) * bitsPerPixel() + 7) / 8;
    }
};

// What the walk over the chunks finds, the image data still compressed and in place in the file.
struct Layout {
    Header header;
    std::array<std::uint8_t, 256 * 3> palette{};
    int paletteEntries = 0;
    // May cover fewer colours than the palette has; an index at or past paletteAlphaEntries is
    // opaque.
    std::array<std::uint8_t, 256> paletteAlpha{};
    int paletteAlphaEntries = 0;
    // Kept at the full depth of the file's samples, and so to be compared with samples before they
    // are narrowed to eight bits. Grey uses only the first entry.
    std::array<std::uint16_t, 3> transparent{};  // the grey or the colour that stands for no colour at all
    bool hasTransparent = false;
    // One view for each IDAT chunk, in file order. Together they are a single zlib stream, which
    // may be split at any byte.
    std::vector<std::string_view> imageData;
};

// Later code leans on this check: Expander::sample takes any depth but 8 and 16 to be a fraction
// of a byte, and its row takes any type but 0, 2, 3 and 4 to be four samples.
bool fairDepth(int colourType, int depth) {
    switch (colourType) {
        case 0:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2:
        case 4:
        case 6:
            return depth == 8 || depth == 16;
        default:
            return false;
    }
}

std::optional<Header> readHeader(std::string_view data, std::string& fault) {
    if (data.size() != 13) {
        fault = fmt::format("its header chunk holds {} bytes, not 13", data.size());
        return std::nullopt;
    }
    // The two sides come first, four bytes each, then one byte each for depth, colour type,
    // compression, filtering and interlacing. An interlacing byte above 1 reads as false here and
    // is refused below.
    Header header{.width = bigEndian(data, 0, 4),
                  .height = bigEndian(data, 4, 4),
                  .depth = static_cast<std::uint8_t>(data[8]),
                  .colourType = static_cast<std::uint8_t>(data[9]),
                  .interlaced = data[12] == 1};
    if (header.width == 0 || header.height == 0 || header.width > kLongestChunk || header.height > kLongestChunk) {
        fault = fmt::format("its header claims {}x{} pixels", header.width, header.height);
    } else if (!fairDepth(header.colourType, header.depth)) {
        fault = fmt::format("its header claims colour type {} at {} bits", header.colourType, header.depth);
    } else if (data[10] != 0 || data[11] != 0 || static_cast<std::uint8_t>(data[12]) > 1) {
        fault = "its header names an unknown compression, filtering or interlacing";
    } else {
        return header;
    }
    return std::nullopt;
}

// Walks every chunk, each of which must lie wholly inside the file, up to the last one. Nothing is inflated yet.
std::optional<Layout> walkPng(std::string_view file, std::string& fault) {
    // At the top of each turn `at` is the start of a chunk and at most the file's size, so the
    // subtractions from file.size() below cannot wrap round.
    Layout layout;
    bool hasHeader = false;
    bool imageDataEnded = false;  // another chunk has come after the image data
    std::size_t at = kPngSignature.size();
    for (;;) {
        if (at == file.size()) {
            fault = fmt::format("the file ends after {} bytes, before its last chunk", file.size());
            return std::nullopt;
        }
        if (file.size() - at < kChunkFrame) {
            fault = fmt::format("the chunk at byte {} is cut short by the end of the file ({} bytes)", at, file.size());
            return std::nullopt;
        }
        const std::uint32_t length = bigEndian(file, at, 4);
        const std::string_view name = file.substr(at + 4, 4);
        // Compares with what is left instead of adding to `at`, so that a huge length cannot
        // overflow the sum. In a file of 100 bytes, a chunk at byte 80 may hold at most 100 - 80 -
        // 12 = 8 bytes.
        if (length > kLongestChunk || length > file.size() - at - kChunkFrame) {
            fault = fmt::format("the chunk {} at byte {} claims {} bytes, past the end of the file ({} bytes)",
                                printable(name), at, length, file.size());
            return std::nullopt;
        }
        if (!std::ranges::all_of(name, [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); })) {
            fault = fmt::format("there is no chunk at byte {}", at);
            return std::nullopt;
        }
        const std::string_view data = file.substr(at + 8, length);
        // The case of the first letter tells whether a decoder may skip a chunk that it does not
        // know: a capital means that it may not.
        const bool critical = name[0] >= 'A' && name[0] <= 'Z';
        // What decoding needs must be sound; a damaged note, such as a text, is let be.
        if (critical) {
            // The name and the data lie side by side in the file, so one run of 4 + length bytes
            // covers both. The stored sum follows the data.
            const auto* bytes = reinterpret_cast<const Bytef*>(name.data());
            const auto sum = static_cast<std::uint32_t>(crc32(crc32(0, nullptr, 0), bytes, 4 + length));
            if (sum != bigEndian(file, at + 8 + length, 4)) {
                fault = fmt::format("the chunk {} at byte {} fails its checksum", printable(name), at);
                return std::nullopt;
            }
        }
        if (!hasHeader && name != "IHDR") {
            fault = "its first chunk is not its header";
            return std::nullopt;
        }
        if (name == "IHDR") {
            if (hasHeader) {
                fault = "it has a second header";
                return std::nullopt;
            }
            auto header = readHeader(data, fault);
            if (!header) return std::nullopt;
            layout.header = *header;
            hasHeader = true;
        } else if (name == "PLTE") {
            // At most 256 colours of three bytes. The upper limit also keeps the copy below inside
            // the array.
            if (length % 3 != 0 || length == 0 || length > layout.palette.size()) {
                fault = fmt::format("its palette holds {} bytes", length);
                return std::nullopt;
            }
            std::memcpy(layout.palette.data(), data.data(), length);
            layout.paletteEntries = static_cast<int>(length / 3);
        } else if (name == "tRNS") {
            // The header is known by now, since any other first chunk has been refused. What this
            // chunk holds depends on the colour type: an alpha for each palette entry, or one grey
            // or colour in two-byte samples. For types 4 and 6, which have an alpha of their own,
            // it is ignored.
            const int type = layout.header.colourType;
            if (type == 3) {
                layout.paletteAlphaEntries = static_cast<int>(std::min<std::size_t>(length, 256));
                std::memcpy(layout.paletteAlpha.data(), data.data(), layout.paletteAlphaEntries);
            } else if ((type == 0 && length >= 2) || (type == 2 && length >= 6)) {
                for (int i = 0; i < (type == 0 ? 1 : 3); ++i) layout.transparent[i] = bigEndian(data, i * 2, 2);
                layout.hasTransparent = true;
            }
        } else if (name == "IDAT") {
            if (imageDataEnded) {
                fault = fmt::format("its image data is broken by another chunk before byte {}", at);
                return std::nullopt;
            }
            layout.imageData.push_back(data);
        } else if (name == "IEND") {
            // Whatever follows the last chunk in the file is not looked at.
            break;
        } else if (critical) {
            fault = fmt::format("it needs the unknown chunk {}", printable(name));
            return std::nullopt;
        }
        // Stays false while chunks precede the image data and while its own chunks follow one
        // another. With IDAT, tEXt, IDAT it turns true at tEXt, and the second IDAT is refused.
        imageDataEnded = !layout.imageData.empty() && name != "IDAT";
        at += kChunkFrame + length;
    }
    if (layout.imageData.empty()) {
        fault = "it has no image data";
    } else if (layout.header.colourType == 3 && layout.paletteEntries == 0) {
        fault = "it has no palette";
    } else {
        return layout;
    }
    return std::nullopt;
}

// The seven passes of an interlaced picture, each a grid of pixels: where it starts and how far apart they lie.
struct Pass {
    // The first column and row, then the steps between columns and between rows.
    std::uint32_t x, y, dx, dy;
};
constexpr Pass kWhole{0, 0, 1, 1};
// In the order in which the passes follow one another in the image data. In a block of 8x8 pixels
// they hold 1, 1, 2, 4, 8, 16 and 32 pixels, 64 in all, so that each pixel is written exactly
// once.
constexpr std::array<Pass, 7> kInterlaced{{
    {0, 0, 8, 8},
    {4, 0, 8, 8},
    {0, 4, 4, 8},
    {2, 0, 4, 4},
    {0, 2, 2, 4},
    {1, 0, 2, 2},
    {0, 1, 1, 2},
}};

// Counts the columns or rows of a pass that fall inside the picture, rounding up. A side of 20
// with start 4 and step 8 gives (16 + 7) / 8 = 2, for places 4 and 12. A side that ends at or
// before the start gives 0.
std::uint32_t passSide(std::uint32_t side, std::uint32_t start, std::uint32_t step) {
    return side > start ? (side - start + step - 1) / step : 0;
}

// Each row of each pass starts with the byte that names its filter.
std::uint64_t inflatedSize(const Header& header) {
    std::uint64_t bytes = 0;
    const auto add = [&](const Pass& pass) {
        const std::uint32_t width = passSide(header.width, pass.x, pass.dx);
        const std::uint32_t height = passSide(header.height, pass.y, pass.dy);
        // A pass with no columns has no rows either, not even their filter bytes. decodePng skips
        // the same passes; the two must agree, or its rows would be read from the wrong places.
        if (width > 0) bytes += std::uint64_t{height} * (1 + header.rowBytes(width));
    };
    if (header.interlaced) {
        for (const Pass& pass : kInterlaced) add(pass);
    } else {
        add(kWhole);
    }
    return bytes;
}

// Inflates the image data into exactly `size` bytes, refusing data that would give one byte more, before it is
// inflated any further.
std::optional<std::vector<std::uint8_t>> inflateImage(const Layout& layout, std::uint64_t size, std::string& fault) {
    // zlib counts the room for output in a uInt, so a larger size would be cut off in the cast
    // below.
    if (size > std::numeric_limits<uInt>::max()) {
        fault = "its image data would be too large";
        return std::nullopt;
    }
    std::vector<std::uint8_t> raw(size);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        fault = "no memory to inflate it";
        return std::nullopt;
    }
    stream.next_out = raw.data();
    stream.avail_out = static_cast<uInt>(size);
    std::uint8_t beyond = 0;  // where a byte past the declared size would land
    bool ended = false;
    bool corrupt = false;
    for (const std::string_view chunk : layout.imageData) {
        // The cast drops const only to suit zlib's interface; inflate reads its input and does not
        // write to it.
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(chunk.data()));
        stream.avail_in = static_cast<uInt>(chunk.size());
        while (stream.avail_in > 0 && !ended && !corrupt) {
            // The declared bytes are full but input remains, which may be just the end of the
            // stream and its checksum. One spare byte lets inflate go on and read that; if the
            // spare byte gets filled too, the data is too long and the loop stops.
            if (stream.avail_out == 0) {
                if (stream.next_out == &beyond + 1) break;
                stream.next_out = &beyond;
                stream.avail_out = 1;
            }
            const int result = inflate(&stream, Z_NO_FLUSH);
            ended = result == Z_STREAM_END;
            corrupt = result != Z_OK && !ended;
        }
        if (ended || corrupt || stream.next_out == &beyond + 1) break;
    }
    const uLong produced = stream.total_out;
    inflateEnd(&stream);
    // The overrun is tested first, since it tells more than a later error would. A short result is
    // reported as corrupt if inflate failed, and as too few bytes if the input simply ran out.
    if (produced > size) {
        fault = fmt::format("its image data inflates past the {} bytes that its header declares", size);
    } else if (corrupt) {
        fault = "its image data is corrupt";
    } else if (produced < size) {
        fault = fmt::format("its image data inflates to {} of the {} bytes that its header declares", produced, size);
    } else {
        return raw;
    }
    return std::nullopt;
}

// Predicts a byte from three neighbours by taking the one nearest to left + up - upLeft. With 10,
// 20 and 12 the guess is 18, at distances 8, 2 and 6, so up wins. The order of the comparisons
// settles ties: left, then up, then upLeft. Another order would decode wrong pixels.
std::uint8_t paeth(int left, int up, int upLeft) {
    const int guess = left + up - upLeft;
    const int toLeft = std::abs(guess - left);
    const int toUp = std::abs(guess - up);
    const int toUpLeft = std::abs(guess - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<std::uint8_t>(left);
    return static_cast<std::uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

// Undoes the filter of one row in place, given the row above (all zeros for a pass's first row).
bool unfilter(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* above, std::size_t length, std::size_t step) {
    switch (filter) {
        case 0:
            return true;
        case 1:
            // Must run from left to right, as each byte builds on one already restored. The first
            // pixel has no left neighbour and stands as it is.
            for (std::size_t i = step; i < length; ++i) row[i] = static_cast<std::uint8_t>(row[i] + row[i - step]);
            return true;
        case 2:
            for (std::size_t i = 0; i < length; ++i) row[i] = static_cast<std::uint8_t>(row[i] + above[i]);
            return true;
        case 3:
            for (std::size_t i = 0; i < step && i < length; ++i)
                row[i] = static_cast<std::uint8_t>(row[i] + above[i] / 2);
            // The two neighbours are added as int, so the average keeps the ninth bit: 200 and 100
            // give 150.
            for (std::size_t i = step; i < length; ++i)
                row[i] = static_cast<std::uint8_t>(row[i] + (row[i - step] + above[i]) / 2);
            return true;
        case 4:
            // With nothing to the left, left and upLeft count as zero, and the prediction comes
            // down to the byte above.
            for (std::size_t i = 0; i < step && i < length; ++i) row[i] = static_cast<std::uint8_t>(row[i] + above[i]);
            for (std::size_t i = step; i < length; ++i)
                row[i] = static_cast<std::uint8_t>(row[i] + paeth(row[i - step], above[i], above[i - step]));
            return true;
        default:
            return false;
    }
}

// Turns one unfiltered pass into Rgba8888 pixels at their places in the picture.
class Expander {
public:
    // Keeps references only, so the layout and the pixels must outlive it, and pixels.bytes must
    // have its full size before the first call of row.
    Expander(const Layout& layout, Pixels& pixels) : layout_(layout), header_(layout.header), pixels_(pixels) {}

    void row(const std::uint8_t* row, const Pass& pass, std::uint32_t passY, std::uint32_t passWidth) const {
        const std::size_t y = pass.y + static_cast<std::size_t>(passY) * pass.dy;
        std::uint8_t* line = pixels_.bytes.data() + y * header_.width * kChannels;
        const int samples = header_.samples();
        for (std::uint32_t i = 0; i < passWidth; ++i) {
            std::uint8_t* to = line + (pass.x + static_cast<std::size_t>(i) * pass.dx) * kChannels;
            const std::size_t first = static_cast<std::size_t>(i) * samples;
            switch (header_.colourType) {
                case 0: {
                    const unsigned grey = sample(row, first);
                    to[0] = to[1] = to[2] = eightBits(grey);
                    // Compares the whole sample, not the narrowed one: at 16 bits, 0x1234 and
                    // 0x1235 both become 0x12, yet only one of them may be the clear grey.
                    to[3] = layout_.hasTransparent && grey == layout_.transparent[0] ? 0 : 255;
                    break;
                }
                case 2: {
                    const unsigned rgb[] = {sample(row, first), sample(row, first + 1), sample(row, first + 2)};
                    for (int c = 0; c < 3; ++c) to[c] = eightBits(rgb[c]);
                    const bool clear = layout_.hasTransparent && rgb[0] == layout_.transparent[0] &&
                                       rgb[1] == layout_.transparent[1] && rgb[2] == layout_.transparent[2];
                    to[3] = clear ? 0 : 255;
                    break;
                }
                case 3: {
                    // An index past the palette is black, as if the palette had all 256 entries.
                    const unsigned index = sample(row, first);
                    const bool known = static_cast<int>(index) < layout_.paletteEntries;
                    for (int c = 0; c < 3; ++c) to[c] = known ? layout_.palette[index * 3 + c] : 0;
                    to[3] = static_cast<int>(index) < layout_.paletteAlphaEntries ? layout_.paletteAlpha[index] : 255;
                    break;
                }
                case 4:
                    to[0] = to[1] = to[2] = eightBits(sample(row, first));
                    to[3] = eightBits(sample(row, first + 1));
                    break;
                default:
                    for (int c = 0; c < kChannels; ++c) to[c] = eightBits(sample(row, first + c));
            }
        }
    }

private:
    // `index` counts samples, not pixels. Samples below 8 bits are packed from the high end of
    // each byte: at depth 2, sample 5 starts at bit 10, which is byte 1 with a shift of 8 - 2 - 2
    // = 4.
    unsigned sample(const std::uint8_t* row, std::size_t index) const {
        switch (header_.depth) {
            case 8:
                return row[index];
            case 16:
                return static_cast<unsigned>(row[index * 2]) << 8 | row[index * 2 + 1];
            default: {
                const std::size_t bit = index * header_.depth;
                const int shift = 8 - header_.depth - static_cast<int>(bit % 8);
                return (row[bit / 8] >> shift) & ((1u << header_.depth) - 1);
            }
        }
    }
    // Sixteen bits keep their high byte. Shallow greys are stretched so that the highest value
    // becomes 255: at depth 4, a 5 becomes 5 * 255 / 15 = 85.
    std::uint8_t eightBits(unsigned value) const {
        if (header_.depth == 16) return static_cast<std::uint8_t>(value >> 8);
        if (header_.depth == 8 || header_.colourType == 3) return static_cast<std::uint8_t>(value);
        return static_cast<std::uint8_t>(value * 255 / ((1u << header_.depth) - 1));
    }

    const Layout& layout_;
    const Header& header_;
    Pixels& pixels_;
};

}  // namespace

// The chunks are walked to the end before anything is inflated, so a fault in the file's structure
// is found before the large buffers are allocated.
std::optional<Pixels> decodePng(std::string_view file, std::string& fault) {
    if (!file.starts_with(kPngSignature)) {
        fault = "it is no PNG file";
        return std::nullopt;
    }
    const auto layout = walkPng(file, fault);
    if (!layout) return std::nullopt;
    const Header& header = layout->header;
    auto raw = inflateImage(*layout, inflatedSize(header), fault);
    if (!raw) return std::nullopt;

    Pixels pixels{.width = static_cast<int>(header.width), .height = static_cast<int>(header.height)};
    // Filters work on bytes, not samples. Pixels smaller than a byte use the byte before, hence at
    // least 1; four samples of 16 bits give 8.
    const std::size_t step = std::max(1, header.bitsPerPixel() / 8);
    // The usual kind is unfiltered in place and its rows moved up over their filter bytes: no second copy.
    const bool alreadyRgba = header.colourType == 6 && header.depth == 8 && !header.interlaced;
    if (!alreadyRgba) pixels.bytes.resize(static_cast<std::size_t>(header.width) * header.height * kChannels);
    const Expander expander(*layout, pixels);
    // Runs through all passes without being reset, as their rows lie end to end in the inflated
    // data.
    std::uint8_t* at = raw->data();
    for (const Pass& pass :
         header.interlaced ? std::span<const Pass>(kInterlaced) : std::span<const Pass>(&kWhole, 1)) {
        const std::uint32_t width = passSide(header.width, pass.x, pass.dx);
        const std::uint32_t height = passSide(header.height, pass.y, pass.dy);
        if (width == 0 || height == 0) continue;
        const std::size_t length = header.rowBytes(width);
        // Each pass is filtered as a picture of its own, so its first row must not look back at
        // the last row of the pass before.
        const std::vector<std::uint8_t> zeros(length);
        const std::uint8_t* above = zeros.data();
        for (std::uint32_t y = 0; y < height; ++y, at += 1 + length) {
            if (!unfilter(at[0], at + 1, above, length, step)) {
                fault = fmt::format("a row of its image data names the unknown filter {}", at[0]);
                return std::nullopt;
            }
            if (alreadyRgba) {
                // The places may overlap, hence memmove. For a width of 2, row 1 has its filter at
                // byte 9 and its pixels at 10 to 17, which move to 8 to 15. The next row starts at
                // 18 and is untouched.
                std::memmove(raw->data() + static_cast<std::size_t>(y) * length, at + 1, length);
                // The row above, which the next row needs, has just been moved one byte further up for each row.
                above = raw->data() + static_cast<std::size_t>(y) * length;
            } else {
                expander.row(at + 1, pass, y, width);
                above = at + 1;
            }
        }
    }
    if (alreadyRgba) {
        // Cuts off the tail left by closing up the rows, one byte for each row. The buffer is then
        // handed over without a copy.
        raw->resize(static_cast<std::size_t>(header.width) * header.height * kChannels);
        pixels.bytes = std::move(*raw);
    }
    return pixels;
}

// ---- JPEG ----

namespace {

// The most scans that a picture may have. A progressive picture has some ten; a damaged one could have thousands of
// empty ones in a small file.
constexpr int kMostScans = 100;

// Markers that no length follows. Reading one for them would take unrelated bytes as a length and
// lose the chain of segments.
bool isStandalone(std::uint8_t marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

}  // namespace

std::optional<std::size_t> jpegLength(std::string_view file, std::string& fault) {
    if (!file.starts_with("\xFF\xD8")) {
        fault = "it is no JPEG file";
        return std::nullopt;
    }
    int scans = 0;
    // Just past the start marker. Each step below is checked against the bytes left, so `at` stays
    // within the file's size and file.size() - at cannot wrap round.
    std::size_t at = 2;
    for (;;) {
        if (file.size() - at < 2) {
            fault = fmt::format("the file ends after {} bytes, before its end marker", file.size());
            return std::nullopt;
        }
        if (static_cast<std::uint8_t>(file[at]) != 0xFF) {
            fault = fmt::format("there is no segment at byte {}", at);
            return std::nullopt;
        }
        const auto marker = static_cast<std::uint8_t>(file[at + 1]);
        if (marker == 0xFF) {  // fill
            // Goes on by one byte only, since the second 0xFF may itself begin the marker.
            ++at;
            continue;
        }
        // The end marker counts as part of the picture; bytes after it are left out of the length.
        if (marker == 0xD9) return at + 2;
        if (isStandalone(marker)) {
            at += 2;
            continue;
        }
        // A second start marker, or a stuffed zero outside the coded data.
        if (marker == 0xD8 || marker == 0x00) {
            fault = fmt::format("there is no segment at byte {}", at);
            return std::nullopt;
        }
        if (file.size() - at < 4) {
            fault =
                fmt::format("the segment at byte {} is cut short by the end of the file ({} bytes)", at, file.size());
            return std::nullopt;
        }
        // The length counts its own two bytes but not the marker, so it is at least 2. A segment
        // at byte 20 with length 16 ends where the next begins, at 20 + 2 + 16 = 38.
        const std::uint32_t length = bigEndian(file, at + 2, 2);
        if (length < 2 || length > file.size() - at - 2) {
            fault = fmt::format("the segment {:02X} at byte {} claims {} bytes, past the end of the file ({} bytes)",
                                marker, at, length, file.size());
            return std::nullopt;
        }
        at += 2 + length;
        // Only a scan header is followed by coded data that no length covers.
        if (marker != 0xDA) continue;
        if (++scans > kMostScans) {
            fault = fmt::format("it has more than {} scans", kMostScans);
            return std::nullopt;
        }
        // The scan's coded data runs to the next marker: a 0xFF not followed by a stuffed zero or a restart marker.
        for (;;) {
            // If the segment ended exactly at the end of the file, there is nothing to search and
            // the result is null. A 0xFF as the very last byte fails as well, since the byte that
            // gives it its meaning is not there.
            const void* found = std::memchr(file.data() + at, 0xFF, file.size() - at);
            if (!found || static_cast<const char*>(found) + 1 >= file.data() + file.size()) {
                fault = fmt::format("the file ends after {} bytes, inside the image data", file.size());
                return std::nullopt;
            }
            at = static_cast<std::size_t>(static_cast<const char*>(found) - file.data());
            const auto next = static_cast<std::uint8_t>(file[at + 1]);
            // Leaves `at` on the 0xFF of the marker, where the outer loop expects it.
            if (next != 0x00 && next != 0xFF && !(next >= 0xD0 && next <= 0xD7)) break;
            // Over FF 00 or a restart marker by two bytes, but over FF FF by one, so that in FF FF
            // D9 the end marker is still found.
            at += next == 0xFF ? 1 : 2;
        }
    }
}

}  // namespace engine::picture_file

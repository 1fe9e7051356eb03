// The texture and sprite-frame caches, with no graphics context.
#include <gmock/gmock.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Pictures.h"
#include "engine/core/Scheduler.h"
#include "engine/gfx/SpriteFrame.h"
#include "support/Sandbox.h"

namespace engine::test {
namespace {

using testing::HasSubstr;

// Provides two sheets of two one-pixel frames each. The caches outlive a test, so the destructor
// empties them for the next one.
class CacheTest : public testing::Test {
protected:
    CacheTest() {
        addSheet("a");
        addSheet("b");
    }
    ~CacheTest() override {
        spriteFrames().clear();
        textures().clear();
    }

    // NAME.plist and NAME.png, with the frames NAME1 and NAME2.
    void addSheet(const std::string& name) {
        addPicture(name + ".png", 2, {kRed, kGreen});
        sandbox.addAsset(name + ".plist", sheetText(name + ".png", frameEntry(name + "1", "0,0,1,1") +
                                                                       frameEntry(name + "2", "1,0,1,1")));
    }
    // Frames go first because they hold their textures; the other way round, each texture would
    // still count as used.
    static void purge() {
        spriteFrames().purgeUnused();
        textures().purgeUnused();
    }
    // Drives the scheduler by hand, so a test decides exactly how many steps pass.
    static void steps(int count) {
        while (count-- > 0) scheduler().step(kStepSeconds);
    }

    pelmora::test::Sandbox sandbox;
};

TEST_F(CacheTest, PurgeKeepsWhatIsInUseAndASheetComesBackWhole) {
    ASSERT_TRUE(spriteFrames().addSheet("a.plist") && spriteFrames().addSheet("b.plist"));
    // Holding a1 keeps that frame and its texture through the purge, but not its sibling a2. Of
    // sheet b only a weak reference is kept, so nothing holds it.
    const auto used = spriteFrames().find("a1");
    const Weak<Texture> unused = spriteFrames().find("b1")->texture;
    purge();
    EXPECT_FALSE(spriteFrames().find("a2"));
    EXPECT_TRUE(unused.expired());

    // Adding the sheet again has to fill in only what is gone: a1 stays the same object, and the
    // new a2 shares the texture in use instead of loading a second copy.
    ASSERT_TRUE(spriteFrames().addSheet("a.plist"));
    EXPECT_EQ(spriteFrames().find("a1"), used);
    ASSERT_TRUE(spriteFrames().find("a2"));
    EXPECT_EQ(spriteFrames().find("a2")->texture, used->texture);
}

TEST_F(CacheTest, PinnedFramesOutliveEveryPurgeButNotAClear) {
    ASSERT_TRUE(spriteFrames().addSheet("a.plist") && spriteFrames().addSheet("b.plist"));
    const Weak<Texture> pinned = spriteFrames().find("a1")->texture;
    // Pinning goes by texture, so both frames of sheet a stay although the test itself holds no
    // strong reference to either.
    spriteFrames().pinFramesOf(*pinned.lock());
    purge();
    EXPECT_TRUE(spriteFrames().find("a2"));
    EXPECT_FALSE(spriteFrames().find("b1"));

    spriteFrames().clear();
    textures().clear();
    EXPECT_TRUE(pinned.expired());
}

TEST_F(CacheTest, ATrimmedFrameOfADenseSheetIsMeasuredInPointsFromItsLowerLeft) {
    // Where a frame shows is given in its trimmed pixels from their upper left; a part that reaches outside them
    // leaves the frame to be drawn whole.
    const auto outlined = [](const std::string& name, const std::string& solid, const std::string& seen) {
        std::string entry = frameEntry(name, "0,0,2,1", "4,2", "10,8");
        // The extra keys go inside the entry's own dict, just ahead of its closing tag.
        entry.insert(entry.rfind("</dict>"),
                     fmt::format("<key>solid</key><string>{}</string><key>seen</key><string>{}</string>", solid, seen));
        return entry;
    };
    sandbox.addAsset("ui/dense.plist",
                     sheetText("dense.png",
                               frameEntry("f", "0,0,2,1", "4,2", "10,8") + outlined("g", "0,0,1,1", "1,0,1,1") +
                                   outlined("h", "0,0,1,1", "1,0,2,1") + outlined("i", "", "0,0,1,x"),
                               2));
    // The sheet names dense.png without a folder, so the picture is looked up beside the sheet.
    addPicture("ui/dense.png", 2, {kRed, kGreen});
    ASSERT_TRUE(spriteFrames().addSheet("ui/dense.plist"));
    for (const char* name : {"f", "g", "h", "i"}) {
        const auto frame = spriteFrames().picture(name);
        // With two pixels to a point, 10x8 becomes 5x4. The trimmed 2x1 pixels start 4 from the
        // left and 2 from the top, which is 8 - 2 - 1 = 5 from the bottom, or 2.5 points.
        EXPECT_EQ(frame->size, (Size{5, 4})) << name;
        EXPECT_EQ(frame->bounds, (Rect{2, 2.5f, 1, 0.5f})) << name;
    }
    // Both parts are offset by the trimmed frame's place: solid starts at pixel 4 and seen at 4 +
    // 1 = 5, giving x 2 and 2.5.
    EXPECT_THAT(spriteFrames().picture("g")->solid, testing::ElementsAre(Rect{2, 2.5f, 0.5f, 0.5f}));
    EXPECT_THAT(spriteFrames().picture("g")->seen, testing::ElementsAre(Rect{2.5f, 2.5f, 0.5f, 0.5f}));
    // f names no parts, h has a seen part that ends at pixel 3 of a frame 2 wide, and i has one
    // that isn't all numbers. A bad part discards both lists, even though h's solid part fits.
    for (const char* whole : {"f", "h", "i"}) {
        EXPECT_TRUE(spriteFrames().picture(whole)->solid.empty() && spriteFrames().picture(whole)->seen.empty())
            << whole;
    }
}

TEST_F(CacheTest, AnAsyncLoadAnswersOnceAfterAFixedNumberOfStepsAndHoldsNothingAfterwards) {
    std::vector<Ref<Texture>> answers;
    const auto record = [&](Ref<Texture> texture) { answers.push_back(std::move(texture)); };
    const Weak<Texture> cached = textures().load("b.png");
    const Subscription loads[] = {textures().loadAsync("a.png", record), textures().loadAsync("a.png", record),
                                  textures().loadAsync("b.png", record), textures().loadAsync("none.png", record)};
    // Cancelled at once, so only four of the five requests may answer.
    textures().loadAsync("a.png", record).cancel();
    // Purges while the loads are pending. The test holds b.png only weakly, so the pending load
    // has to keep it alive.
    purge();
    // Three steps bring nothing and the fourth brings all the answers, for cached and missing
    // pictures too, so a caller sees the same delay whatever the cache holds.
    steps(3);
    EXPECT_TRUE(answers.empty());
    steps(1);
    EXPECT_EQ(answers.size(), 4u);
    // Further steps would reveal a second answer. The check below also fixes the order of the
    // answers to that of the requests.
    steps(10);
    ASSERT_THAT(answers, testing::ElementsAre(testing::NotNull(), textures().load("a.png"), cached.lock(), nullptr));
    EXPECT_EQ(answers[0], answers[1]);
    EXPECT_THAT(sandbox.log(), HasSubstr("none.png"));

    // The finished subscriptions are still in scope here, so this shows that they don't keep a
    // texture alive.
    answers.clear();
    purge();
    EXPECT_TRUE(cached.expired());
}

TEST_F(CacheTest, APrefetchedPictureIsTheOneLoadedAndAMissingOneIsStillLogged) {
    // The repeated name and the missing file must not disturb the picture that can be loaded.
    textures().prefetch({"a.png", "none.png", "a.png"});
    const Ref<Texture> texture = textures().load("a.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->pixelSize(), (Size{2, 1}));
    EXPECT_FALSE(textures().load("none.png"));
    EXPECT_THAT(sandbox.log(), HasSubstr("none.png"));

    // Prefetched in one format and wanted in another, it is decoded again in the wanted one.
    textures().prefetch({"b.png"});
    textures().setDefaultFormat(PixelFormat::Rgba4444);
    EXPECT_TRUE(textures().load("b.png"));
    // The fixture doesn't reset the default format, so without this line it would carry over to
    // later tests.
    textures().setDefaultFormat(PixelFormat::Rgba8888);
}

TEST(PixelsTest, APhotoIsOpaqueAndKeepsItsColours) {
    const auto photo = readPicture(FIXTURE_FOLDER "/photo.jpg", PixelFormat::Rgba8888);
    ASSERT_TRUE(photo);
    EXPECT_TRUE(photo->opaque);
    ASSERT_EQ(photo->bytes.size(), 16u * 8 * 4);
    // JPEG is lossy, so a colour channel may be off by up to 11. Alpha must be exactly 255, as the
    // format stores none.
    const auto near = [](Color seen, Color wanted) {
        return std::abs(seen.r - wanted.r) < 12 && std::abs(seen.g - wanted.g) < 12 &&
               std::abs(seen.b - wanted.b) < 12 && seen.a == 255;
    };
    for (const auto& [x, y] : {std::pair{0, 0}, {3, 7}}) EXPECT_TRUE(near(photo->at(x, y), Color{200, 60, 40, 255}));
    for (const auto& [x, y] : {std::pair{15, 0}, {12, 5}}) EXPECT_TRUE(near(photo->at(x, y), Color{40, 80, 200, 255}));
}

// A screenshot is written with no alpha, which would only make its file larger, and reads back as it was drawn.
TEST(PixelsTest, AWrittenPictureReadsBackTheSameAndAnOpaqueOneHasNoAlpha) {
    // The signature takes 8 bytes, the chunk's length and name 4 each, width and height 4 each and
    // the bit depth 1, which makes 25.
    constexpr std::size_t kColourType = 25;  // in the header chunk, after the width, height and bit depth
    const pelmora::test::Sandbox sandbox;
    // In PNG, colour type 2 is RGB and 6 is RGB with alpha.
    for (const auto& [opaque, colourType] : {std::pair{true, 2}, {false, 6}}) {
        SCOPED_TRACE(opaque);
        const Pixels pixels{.width = 2, .height = 1, .opaque = opaque, .bytes = {200, 60, 40, 255, 40, 80, 200, 255}};
        const std::string file = sandbox.assetFolder() + "/shot.png";
        ASSERT_TRUE(writePng(pixels, file));
        EXPECT_EQ(files::read(file)->at(kColourType), colourType);
        const auto read = readPicture(file, PixelFormat::Rgba8888);
        ASSERT_TRUE(read);
        // This holds for the opaque file too, because both pixels have alpha 255, which reading
        // puts back.
        EXPECT_EQ(read->bytes, pixels.bytes);
    }
}

TEST_F(CacheTest, AnUnusablePictureIsLoggedWithItsPath) {
    const std::string whole = *files::read("a.png");
    sandbox.addAsset("empty.png", "");
    sandbox.addAsset("text.png", "no picture at all");
    // Half of a real PNG starts with a valid header, so it fails only further in, unlike the text
    // file.
    sandbox.addAsset("cut.png", whole.substr(0, whole.size() / 2));
    for (const char* path : {"absent.png", "empty.png", "text.png", "cut.png"}) {
        EXPECT_FALSE(spriteFrames().picture(path)) << path;
        EXPECT_THAT(sandbox.log(), HasSubstr(path));
    }
}

// Computes the CRC-32 that PNG uses, bit by bit from the low end. A changed header needs a
// matching checksum, or a decoder could reject it for that and the claimed size would go untested.
std::uint32_t pngChecksum(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        // Without the cast, a byte of 0x80 or more could be sign-extended and flip the upper 24
        // bits as well.
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    return ~crc;
}

// Overwrites bytes in place, highest first: 60000 in two bytes becomes 0xEA, 0x60. The string must
// already reach to at + size, and higher bits that don't fit are dropped.
void putBigEndian(std::string& bytes, std::size_t at, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<char>(value >> 8 * (size - 1 - i));
}

// The same picture with a header that claims another size, as damage could leave it.
std::string claimingSize(std::string picture, std::uint32_t width, std::uint32_t height) {
    if (picture.starts_with("\x89PNG")) {
        constexpr std::size_t kHeader = 12;  // the header chunk's name, then width and height, and its checksum after
        putBigEndian(picture, kHeader + 4, width, 4);
        putBigEndian(picture, kHeader + 8, height, 4);
        // The checksum covers the name, both sizes and five more bytes, 17 in all, so it is
        // computed after the sizes are written and stored at 12 + 17 = 29.
        putBigEndian(picture, kHeader + 17, pngChecksum(std::string_view(picture).substr(kHeader, 17)), 4);
    } else {
        // FF C0 marks a baseline frame, so the photo has to be a baseline JPEG. Two bytes of
        // marker, two of length and one of precision put the height at 5 and the width at 7.
        const std::size_t frame = picture.find("\xFF\xC0");  // the frame header: length, precision, height, width
        putBigEndian(picture, frame + 5, height, 2);
        putBigEndian(picture, frame + 7, width, 2);
    }
    return picture;
}

// Some 14 GB once decoded, or 100 MB: neither is decoded at all.
TEST_F(CacheTest, APictureThatClaimsMoreThanCanBeShownIsRefusedUndecodedAndLogged) {
    const std::string png = *files::read("a.png");
    const std::string jpg = *files::read(FIXTURE_FOLDER "/photo.jpg");
    // The tall picture would need only 1 x 60000 x 4 bytes, or 240 KB, so it has to be refused for
    // its side and not for its memory.
    const struct {
        const char* path;
        std::string bytes;
        const char* claim;
    } cases[] = {
        {"huge.png", claimingSize(png, 60000, 60000), "60000x60000"},
        {"huge.jpg", claimingSize(jpg, 60000, 60000), "60000x60000"},
        {"tall.png", claimingSize(png, 1, 60000), "1x60000"},
        {"heavy.png", claimingSize(png, 5000, 5000), "5000x5000"},
        {"heavy.jpg", claimingSize(jpg, 5000, 5000), "5000x5000"},
    };
    for (const auto& [path, bytes, claim] : cases) {
        sandbox.addAsset(path, bytes);
        EXPECT_FALSE(textures().load(path)) << path;
        EXPECT_THAT(sandbox.log(), HasSubstr(fmt::format("{} claims {}", path, claim)));
    }
    // This is the photo's real size, which shows that rewriting the header doesn't by itself make
    // a picture unloadable.
    sandbox.addAsset("fair.jpg", claimingSize(jpg, 16, 8));
    EXPECT_TRUE(textures().load("fair.jpg"));
}

TEST_F(CacheTest, AnUnusableSheetIsLoggedWithItsPathAndAddsNoFrame) {
    const std::string good = frameEntry("good", "0,0,1,1");
    // The flat sheet has a scale of 0, by which no size can be divided. In the last three, a
    // usable frame comes before a bad one: outside.plist, for instance, reaches to x 3 in a
    // picture 2 wide.
    const std::pair<const char*, std::string> cases[] = {
        {"empty.plist", ""},
        {"unclosed.plist", "<plist><dict>"},
        {"foreign.plist", "<svg/>"},
        {"pictureless.plist", sheetText("absent.png", good)},
        {"flat.plist", sheetText("a.png", good, 0)},
        {"outside.plist", sheetText("a.png", good + frameEntry("bad", "1,0,2,1"))},
        {"negative.plist", sheetText("a.png", good + frameEntry("bad", "-1,0,1,1"))},
        {"short.plist", sheetText("a.png", good + frameEntry("bad", "0,0,1"))},
    };
    for (const auto& [path, text] : cases) {
        sandbox.addAsset(path, text);
        EXPECT_FALSE(spriteFrames().addSheet(path)) << path;
        EXPECT_THAT(sandbox.log(), HasSubstr(path));
    }
    EXPECT_FALSE(spriteFrames().addSheet("absent.plist"));
    // Looks for what a refused sheet might have left behind from before its bad frame.
    EXPECT_FALSE(spriteFrames().find("good"));
}

}  // namespace
}  // namespace engine::test

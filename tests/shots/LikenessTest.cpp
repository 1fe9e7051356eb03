// What the picture comparison lets pass: an edge drawn a fraction of a pixel off, and rounding; and what it does not:
// anything moved by a pixel, recoloured, or lit where no edge was.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "Likeness.h"

namespace pelmora::test {
namespace {

using engine::Color;
using engine::Pixels;
using testing::HasSubstr;

constexpr Color kSky{90, 140, 200};
constexpr Color kOutline{30, 20, 40};
constexpr Color kBody{230, 170, 60};
constexpr Color kStreak{90, 140, 216};  // faint on the sky
constexpr int kStreakRow = 40;
constexpr int kSide = 64;
constexpr int kSpriteTop = 5;
constexpr int kSpriteSide = 7;

Color at(const Pixels& pixels, int x, int y) {
    return pixels.at(x, y);
}

void set(Pixels& pixels, int x, int y, Color color) {
    std::copy_n(&color.r, 4, &pixels.bytes[(static_cast<std::size_t>(y) * pixels.width + x) * 4]);
}

void fill(Pixels& pixels, int left, int top, int width, int height, Color color) {
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) set(pixels, x, y, color);
    }
}

Pixels filled(int width, int height, Color color) {
    Pixels pixels{.width = width, .height = height, .opaque = true};
    pixels.bytes.resize(static_cast<std::size_t>(width) * height * 4);
    fill(pixels, 0, 0, width, height, color);
    return pixels;
}

// So many quarters of the way from one colour to the other.
Color mix(Color from, Color to, int quarters) {
    const auto channel = [&](int a, int b) {
        return static_cast<std::uint8_t>((a * (4 - quarters) + b * quarters) / 4);
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

// Sky with a faint streak, and a sprite on it: a body in an outline, with its left edge at that column.
Pixels sprite(int left = 5) {
    Pixels pixels = filled(kSide, kSide, kSky);
    fill(pixels, 0, kStreakRow, kSide, 1, kStreak);
    fill(pixels, left, kSpriteTop, kSpriteSide, kSpriteSide, kOutline);
    fill(pixels, left + 1, kSpriteTop + 1, kSpriteSide - 2, kSpriteSide - 2, kBody);
    return pixels;
}

// Mixes each pixel whose neighbour to the right and below is far from it so many quarters of the way to that one:
// every sharp edge moved by up to half a pixel, as another way of drawing it might.
Pixels withSofterEdges(const Pixels& pixels, int quarters) {
    Pixels softer = pixels;
    for (int y = 0; y + 1 < pixels.height; ++y) {
        for (int x = 0; x + 1 < pixels.width; ++x) {
            const Color here = at(pixels, x, y);
            const Color next = at(pixels, x + 1, y + 1);
            if (std::max({std::abs(here.r - next.r), std::abs(here.g - next.g), std::abs(here.b - next.b)}) >= 96) {
                set(softer, x, y, mix(here, next, quarters));
            }
        }
    }
    return softer;
}

// Every pixel a quarter of the way to its neighbour on the right: all of the picture moved by a quarter of a pixel.
Pixels movedAQuarter(const Pixels& pixels) {
    Pixels moved = pixels;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x + 1 < pixels.width; ++x) set(moved, x, y, mix(at(pixels, x, y), at(pixels, x + 1, y), 1));
    }
    return moved;
}

// The square of that side about the picture's middle, moved right by a pixel.
Pixels withMiddleMoved(const Pixels& pixels, int side) {
    Pixels moved = pixels;
    const int left = (pixels.width - side) / 2;
    const int top = (pixels.height - side) / 2;
    for (int y = top; y < top + side; ++y) {
        for (int x = left; x < left + side; ++x) set(moved, x + 1, y, at(pixels, x, y));
    }
    return moved;
}

TEST(LikenessTest, LetsPassOnlyEdgesDrawnAFractionOfAPixelOff) {
    const struct {
        const char* change;
        std::function<void(Pixels&)> make;
        bool isAlike;
    } cases[] = {
        {"none", [](Pixels&) {}, true},
        {"every channel rounded the other way",
         [](Pixels& pixels) {
             for (std::size_t at = 0; at < pixels.bytes.size(); ++at) {
                 if (at % 4 != 3) pixels.bytes[at] += at % 8 < 4 ? kRounding : -kRounding;
             }
         },
         true},
        {"the left edge antialiased half a pixel outward",
         [](Pixels& pixels) { fill(pixels, 4, kSpriteTop, 1, kSpriteSide, mix(kSky, kOutline, 2)); }, true},
        {"the outline drawn a quarter of a pixel thinner",
         [](Pixels& pixels) {
             Pixels thinner = pixels;
             fill(thinner, 5, kSpriteTop, kSpriteSide, kSpriteSide, mix(kOutline, kSky, 1));
             fill(thinner, 6, kSpriteTop + 1, kSpriteSide - 2, kSpriteSide - 2, kBody);
             pixels = thinner;
         },
         true},
        {"every sharp edge softened", [](Pixels& pixels) { pixels = withSofterEdges(pixels, 2); }, true},
        {"the sprite a pixel to the right", [](Pixels& pixels) { pixels = sprite(6); }, false},
        {"the left edge antialiased three quarters of a pixel outward",
         [](Pixels& pixels) { fill(pixels, 4, kSpriteTop, 1, kSpriteSide, mix(kSky, kOutline, 3)); }, false},
        {"the body recoloured",
         [](Pixels& pixels) {
             fill(pixels, 6, kSpriteTop + 1, kSpriteSide - 2, kSpriteSide - 2, {230, 180, 60});
         },
         false},
        {"a corner of the sky a little darker",
         [](Pixels& pixels) {
             fill(pixels, 0, 0, 3, 3, {90, 140, 200 - kRounding - 2});
         },
         false},
        {"the faint streak half a pixel lower",
         [](Pixels& pixels) {
             fill(pixels, 0, kStreakRow, kSide, 1, mix(kStreak, kSky, 2));
             fill(pixels, 0, kStreakRow + 1, kSide, 1, mix(kSky, kStreak, 2));
         },
         false},
        {"an edge lit brighter than either side",
         [](Pixels& pixels) {
             set(pixels, 4, 8, {120, 160, 220});
         },
         false},
        {"a pixel of the body gone to sky", [](Pixels& pixels) { set(pixels, 8, 8, kSky); }, false},
    };
    const Pixels reference = sprite();
    for (const auto& [change, make, isAlikeWanted] : cases) {
        Pixels shot = reference;
        make(shot);
        const Likeness likeness = compare(reference, shot);
        EXPECT_EQ(isAlike(likeness), isAlikeWanted) << change << ": " << describe(likeness);
    }
}

TEST(LikenessTest, TellsHowManyPixelsDifferAndWhere) {
    const Likeness likeness = compare(sprite(), sprite(6));
    EXPECT_EQ(likeness.differing, 2 * 2 * kSpriteSide - 4) << describe(likeness);
    EXPECT_THAT(describe(likeness), HasSubstr("24 pixels differ, within 5,5 to 13,12 (8x7), most of all in the "
                                              "32-pixel squares at 0,0 (24); the most changed is at 6,6"));
    // Where they lie, busiest first.
    Pixels spread = sprite();
    fill(spread, 40, 0, 4, 2, kBody);
    fill(spread, 0, 33, 2, 2, kBody);
    fill(spread, 63, 63, 1, 1, kBody);
    EXPECT_THAT(describe(compare(sprite(), spread)),
                HasSubstr("in the 32-pixel squares at 32,0 (8), 0,32 (4), 32,32 (1);"));
    // The differing pixels are marked in red, the rest dimmed.
    EXPECT_EQ(at(likeness.picture, 5, 8), (Color{255, 0, 0}));
    EXPECT_LT(at(likeness.picture, 0, 0).r, kSky.r);
    EXPECT_THAT(describe(compare(sprite(), sprite())), HasSubstr("no other pixel differs"));
}

TEST(LikenessTest, LetsPassOnlySoManySoftenedPixels) {
    // Stripes two pixels wide, all of whose pixels lie on an edge.
    Pixels stripes = filled(64, 64, kSky);
    for (int x = 0; x < stripes.width; x += 4) fill(stripes, x, 0, 2, stripes.height, kOutline);
    Pixels someSofter = stripes;
    fill(someSofter, 2, 0, 1, 64, mix(kSky, kOutline, 1));
    Pixels allSofter = stripes;
    for (int x = 2; x < stripes.width; x += 4) fill(allSofter, x, 0, 1, 64, mix(kSky, kOutline, 1));

    const Likeness some = compare(stripes, someSofter);
    EXPECT_TRUE(isAlike(some)) << describe(some);
    const Likeness all = compare(stripes, allSofter);
    EXPECT_EQ(all.differing, 0) << describe(all);
    EXPECT_FALSE(isAlike(all)) << describe(all);
}

// The committed references themselves: what is let pass in a small picture is let pass in a full scene, and what is
// not, is not.
TEST(LikenessTest, OnTheScenesEdgesMaySoftenButNothingMayMove) {
    for (const char* scene : {"fight", "home", "panel"}) {
        SCOPED_TRACE(scene);
        const auto reference = engine::readPicture(fmt::format("{}/tests/shots/{}.png", SOURCE_FOLDER, scene),
                                                   engine::PixelFormat::Rgba8888);
        ASSERT_TRUE(reference);
        const Likeness softer = compare(*reference, withSofterEdges(*reference, 2));
        EXPECT_TRUE(isAlike(softer)) << describe(softer);
        EXPECT_GT(softer.softened, 0);
        for (const Pixels& moved : {movedAQuarter(*reference), withMiddleMoved(*reference, 64)}) {
            EXPECT_FALSE(isAlike(compare(*reference, moved))) << describe(compare(*reference, moved));
        }
    }
}

}  // namespace
}  // namespace pelmora::test

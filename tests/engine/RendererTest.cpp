// What the renderer and text put on a surface, read back pixel by pixel.
#include <gmock/gmock.h>

#include <algorithm>

#include "Pictures.h"
#include "engine/gfx/Batch.h"
#include "engine/gfx/TextBlock.h"
#include "engine/platform/Offscreen.h"
#include "support/Sandbox.h"

namespace engine::test {
namespace {

// Draws small scenes on an offscreen surface and judges them by the pixels read back. Scenes are
// closures given to the fixture, which opens the surface, draws, and returns the pixels or a
// sketch with one letter per pixel. Tests of a shortcut draw the same scene with it switched off
// and on, compare the pictures, and use the renderer's pixel counters to see whether it took
// effect. Those switches are static, so each such test turns its switch back on afterwards. The
// text block tests at the end use no surface and look at measured sizes and the log.
constexpr Color kBlue{0, 0, 255};
constexpr Color kClear{0, 0, 0, 0};
const TextStyle kPlainText{.font = BUILD_FOLDER "/assets/fonts/default.ttf", .fontSize = 20};

MATCHER_P(IsAbout, wanted, "") {
    *result_listener << "which is " << +arg.r << "," << +arg.g << "," << +arg.b;
    // Each of red, green and blue may be off by 4, which allows for rounding in blending and
    // filtering: a wanted 76 accepts 72 to 80. Alpha is not compared.
    return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b)}) <= 4;
}

class RendererTest : public testing::Test {
protected:
    // open() gives an error or nothing. A failed assertion here keeps the test's body from running
    // without a surface.
    void SetUp() override { ASSERT_EQ(offscreen.open(), std::nullopt); }
    // The body runs before the members are destroyed, so the shared caches are emptied while the
    // surface still exists. It also matters for the next test, whose pictures are numbered from
    // 1.png again.
    ~RendererTest() override {
        spriteFrames().clear();
        textures().clear();
    }

    // Without a design size one point is one pixel. A different one makes the renderer scale the
    // scene and centre it.
    Pixels draw(Size size, const std::function<void(Renderer&)>& content, std::optional<Size> design = {}) {
        offscreen.draw(size, design.value_or(size), content);
        return offscreen.read();
    }

    // The picture as rows from the top, a letter to a pixel: red, green, blue, white, "." for black or else "?".
    std::string sketch(Size size, const std::function<void(Renderer&)>& content, std::optional<Size> design = {}) {
        const std::pair<char, Color> letters[] = {
            {'r', kRed}, {'g', kGreen}, {'b', kBlue}, {'w', kWhite}, {'.', kBlack}};
        const Pixels pixels = draw(size, content, design);
        std::string rows;
        for (int y = 0; y < pixels.height; ++y) {
            if (y > 0) rows += ' ';
            for (int x = 0; x < pixels.width; ++x) {
                // Takes the first letter whose colour is near enough. The five colours are far
                // apart, so the tolerance can't confuse them.
                const auto found = std::ranges::find_if(letters, [&](const auto& letter) {
                    return testing::Value(pixels.at(x, y), IsAbout(letter.second));
                });
                rows += found == std::end(letters) ? '?' : found->first;
            }
        }
        return rows;
    }

    SpriteFrame picture(int width, const std::vector<Color>& colors) {
        // A new number for each picture keeps two pictures in one test from sharing a path.
        const std::string path = fmt::format("{}.png", ++pictures);
        addPicture(path, width, colors);
        return *spriteFrames().picture(path);
    }

    // A target with a negative width or height draws the frame mirrored, starting from the
    // opposite edge.
    static void drawWhole(Renderer& renderer, const SpriteFrame& frame, Rect target, const Paint& paint = {}) {
        renderer.draw(frame, Rect::of({}, frame.size), target, paint);
    }

    // Fills `target` only where it lies inside the box `shape`, clipped by a shape rather than a box.
    static void fillInShape(Renderer& renderer, const Rect& shape, const Rect& target, const Paint& paint) {
        // The shape is filled opaquely, so the threshold of 0.5 lets through what it covers. The
        // `false` means not inverted.
        renderer.clipToShape([&] { renderer.fill(shape, {}); }, 0.5f, false, [&] { renderer.fill(target, paint); });
    }

    // Draws the content with every quad drawn whole and then drawing only what shows, expects the two pictures alike,
    // and gives the pixels handed to the pixel code each way.
    struct PixelsDrawn {
        double whole = 0;
        double onlyWhatShows = 0;
    };
    PixelsDrawn drawBothWays(Size size, const std::function<void(Renderer&)>& content) {
        // Both arrays are indexed by the switch itself: 0 is drawn whole, 1 is what shows.
        std::array<double, 2> drawn{};
        std::array<Pixels, 2> pictures;
        for (const bool onlyWhatShows : {false, true}) {
            Renderer::setDrawsOnlyWhatShows(onlyWhatShows);
            // The counter keeps running from one frame to the next, so a frame's share is the
            // difference.
            const double before = offscreen.renderer().drawnPixels().all;
            pictures[onlyWhatShows] = draw(size, content);
            drawn[onlyWhatShows] = offscreen.renderer().drawnPixels().all - before;
        }
        // The switch belongs to the class, not to this renderer, and left off it would affect the
        // tests that follow.
        Renderer::setDrawsOnlyWhatShows(true);
        // The first pixel that differs, if any, which is enough to show the fault.
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                if (!testing::Value(pictures[true].at(x, y), IsAbout(pictures[false].at(x, y)))) {
                    ADD_FAILURE() << "the pictures differ first at " << x << "," << y;
                    return {drawn[false], drawn[true]};
                }
            }
        }
        return {drawn[false], drawn[true]};
    }

    // Declared before the surface, so it is made first and destroyed last.
    pelmora::test::Sandbox sandbox;
    Offscreen offscreen;
    int pictures = 0;
};

TEST_F(RendererTest, TheDesignAreaIsCentredBetweenBlackBands) {
    const auto overflow = [](Renderer& renderer) {
        renderer.fill({-9, -9, 99, 99}, {});
        renderer.clipToBox({0, 0, 2, 2}, [&] { renderer.fill({-9, -9, 99, 99}, {.color = kRed}); });
    };
    // Four design points fit into two pixels of height, so the area is 2x2 pixels in columns 1 and
    // 2, and the oversized fill stops at its edges. The clip box of 2x2 points is one pixel, and
    // it lies at the bottom left because y counts upwards.
    EXPECT_EQ(sketch({4, 2}, overflow, Size{4, 4}), ".ww. .rw.");
    EXPECT_EQ(sketch({2, 4}, overflow, Size{4, 4}), ".. ww rw ..");
}

TEST_F(RendererTest, ATrimmedFrameKeepsItsPlaceUprightAndMirrored) {
    // The colours use full and empty channels, which four bits hold exactly, so one expected
    // sketch serves both formats.
    for (const auto format : {PixelFormat::Rgba4444, PixelFormat::Rgba8888}) {
        textures().setDefaultFormat(format);
        SpriteFrame frame = picture(3, {kWhite, kRed, kGreen, kWhite, kBlue, kWhite});
        // A frame of 3x3 points, of which the 2x2 texels from column 1 on are kept. They sit at
        // the left, one point above the bottom, so the right column and the lowest row stay black.
        frame = {frame.texture, {3, 3}, {0, 1, 2, 2}, {1, 0, 2, 2}};
        EXPECT_EQ(sketch({3, 3}, [&](Renderer& r) { drawWhole(r, frame, {0, 0, 3, 3}); }), "rg. bw. ...");
        // Starts at the right edge and runs left, so the empty column has to change sides along
        // with the colours.
        EXPECT_EQ(sketch({3, 3}, [&](Renderer& r) { drawWhole(r, frame, {3, 0, -3, 3}); }), ".gr .wb ...");
    }
}

TEST_F(RendererTest, NineSliceKeepsItsBorders) {
    const SpriteFrame frame = picture(3, {kRed, kGreen, kBlue, kWhite, kWhite, kWhite, kBlue, kGreen, kRed});
    // With borders of 1 the corners stay one pixel in size, while the middle column stretches from
    // 1 to 7 pixels and the middle row from 1 to 5.
    const Pixels pixels = draw({9, 7}, [&](Renderer& r) { r.drawSliced(frame, {1, 1, 1, 1}, {0, 0, 9, 7}, {}); });
    EXPECT_THAT(pixels.at(0, 0), IsAbout(kRed));
    EXPECT_THAT(pixels.at(4, 0), IsAbout(kGreen));
    EXPECT_THAT(pixels.at(8, 0), IsAbout(kBlue));
    EXPECT_THAT(pixels.at(4, 3), IsAbout(kWhite));
    EXPECT_THAT(pixels.at(8, 6), IsAbout(kRed));
}

TEST_F(RendererTest, ASectorSweepsClockwiseFromTheTop) {
    const SpriteFrame frame = picture(4, std::vector(16, kWhite));
    // A pixel is drawn when the angle of its centre lies within the share. At 0.1 the sweep
    // reaches 36 degrees: the pixel right of the middle in the top row is at about 18 and shows,
    // while the corner at 45 does not. At 0.6 it reaches 216, past the bottom pixel at about 198
    // but not those at 225.
    const std::pair<float, const char*> cases[] = {{0, ".... .... .... ...."},     {0.1f, "..w. .... .... ...."},
                                                   {0.25f, "..ww ..ww .... ...."}, {0.6f, "..ww ..ww ..ww .www"},
                                                   {0.9f, "w.ww wwww wwww wwww"},  {1, "wwww wwww wwww wwww"}};
    for (const auto& [share, expected] : cases) {
        EXPECT_EQ(sketch({4, 4}, [&, share = share](Renderer& r) { r.drawSector(frame, share, {}); }), expected)
            << share;
    }
}

TEST_F(RendererTest, PaintsInOneBatchDoNotAffectEachOther) {
    const SpriteFrame red = picture(1, {kRed});
    // The wanted colours are red over the blue background. At alpha 128 about half of each
    // remains, 128 and 127; added, both stay full.
    const std::pair<Paint, Color> cases[] = {
        {{}, kRed},
        {{.grey = true}, {76, 76, 76}},
        {{.hue = 120}, {0, 242, 0}},
        {{.color = {128, 255, 255}}, {128, 0, 0}},
        {{.color = {255, 255, 255, 128}}, {128, 0, 127}},
        {{.additive = true}, {255, 0, 255}},
    };
    const Pixels pixels = draw({7, 1}, [&](Renderer& renderer) {
        renderer.fill({0, 0, 7, 1}, {.color = kBlue});
        float x = 0;
        for (const auto& each : cases) drawWhole(renderer, red, {x++, 0, 1, 1}, each.first);
        // Seventh pixel: here the picture itself is half clear, which must look the same as an
        // opaque one painted at alpha 128.
        drawWhole(renderer, picture(1, {{255, 0, 0, 128}}), {x, 0, 1, 1});
    });
    for (int x = 0; x < std::ssize(cases); ++x) EXPECT_THAT(pixels.at(x, 0), IsAbout(cases[x].second)) << x;
    EXPECT_THAT(pixels.at(6, 0), IsAbout(Color{128, 0, 127}));
}

// A frame drawn as the parts where it shows looks as when drawn whole, however it is placed and painted, and leaves
// its clear texels undrawn.
TEST_F(RendererTest, AFrameDrawnInPartsLooksWholeAndSkipsWhatIsClear) {
    constexpr Color kHalfWhite{255, 255, 255, 128};
    std::vector<Color> colors;
    for (int row = 0; row < 4; ++row) {
        // Five opaque columns, one half clear and four clear.
        colors.insert(colors.end(), {kRed, kGreen, kRed, kGreen, kRed, kHalfWhite, kClear, kClear, kClear, kClear});
    }
    SpriteFrame frame = picture(10, colors);
    // An opaque body with an opaque texel around it, and what blends or is mixed with what blends.
    frame.solid = {{0, 0, 4, 4}};
    // Columns 4 to 6. Column 6 is clear itself, but in an enlarged frame filtering mixes the
    // half-clear column 5 into its edge, so it has to be drawn. Columns 7 to 9 belong to neither
    // list and are what can be left out.
    frame.seen = {{4, 0, 3, 4}};

    struct Case {
        // The source is in the frame's own points. The fourth case takes columns 2 to 7, so it
        // cuts through both parts and still has a clear column to skip.
        Rect source, target;
        Paint paint;
    };
    const Rect whole = Rect::of({}, frame.size);
    const Case cases[] = {
        {whole, {0, 0, 10, 4}, {}},
        {whole, {1.3f, 0.6f, 25, 10}, {}},
        {whole, {26, 1, -25, 10}, {.color = {255, 255, 255, 128}}},
        {{2, 1, 6, 2}, {3, 2, 18, 9}, {.additive = true}},
        {whole, {0.5f, 0, 30, 12}, {.grey = true}},
    };
    for (const Case& each : cases) {
        // Shows the index of the case in a failure. It relies on `each` being a reference into the
        // array; a copy would make the subtraction meaningless.
        SCOPED_TRACE(&each - cases);
        const PixelsDrawn drawn = drawBothWays({32, 12}, [&](Renderer& renderer) {
            // Against blue, a gap between the parts or a strip that is blended twice shows up as a
            // difference.
            renderer.fill({0, 0, 32, 12}, {.color = kBlue});
            renderer.draw(frame, each.source, each.target, each.paint);
        });
        EXPECT_LT(drawn.onlyWhatShows, drawn.whole);
    }
}

// What an opaque quad covers of those drawn before it is left undrawn, and the picture stays the same. Nothing is
// left out under a cover that blends, adds, is clipped to a shape or reaches past its clip box.
TEST_F(RendererTest, WhatAnOpaqueQuadCoversIsNotDrawnBehindIt) {
    // Not wholly opaque, so that it covers nothing itself.
    const SpriteFrame stripes = picture(6, {kRed, kGreen, kBlue, {255, 255, 255, 200}, kRed, kGreen});
    const SpriteFrame opaque = picture(2, {kGreen, kWhite, kWhite, kGreen});
    // The edges fall between pixels on purpose, so that a wrongly rounded cut would show. The
    // second frame is mirrored both ways and spans about 2.7 to 20 across.
    const auto behind = [&](Renderer& renderer) {
        renderer.fill({0, 0, 480, 40}, {.color = kBlue});
        renderer.draw(stripes, Rect::of({}, stripes.size), {161.513f, 2, 280, 30}, {});
        renderer.draw(stripes, Rect::of({}, stripes.size), {20, 38, -17.3f, -35}, {});
    };
    struct Case {
        std::function<void(Renderer&)> front;
        // Also false for a cover that hides something in principle but must not be used for it,
        // such as one cut off by its clip box: it spans 375 to 431, the box 380 to 420.5.
        bool hides;  // so that fewer pixels are drawn
    };
    const Case cases[] = {
        {[](Renderer& r) {
             r.fill({375.007f, 0, 56, 40}, {.color = kWhite});
         },
         true},
        {[&](Renderer& r) {
             r.draw(opaque, Rect::of({}, opaque.size), {4.25f, 1.5f, 40, 36.5f}, {});
         },
         true},
        {[](Renderer& r) {
             r.fill({375.007f, 0, 56, 40}, {.color = {255, 255, 255, 128}});
         },
         false},
        {[](Renderer& r) {
             r.fill({375.007f, 0, 56, 40}, {.additive = true});
         },
         false},
        {[](Renderer& r) {
             r.clipToBox({380, 0, 40.5f, 40}, [&] { r.fill({375.007f, 0, 56, 40}, {}); });
         },
         false},
        {[](Renderer& r) {
             fillInShape(r, {0, 0, 400, 20}, {375.007f, 0, 56, 40}, {.color = kRed});
         },
         false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        const PixelsDrawn drawn = drawBothWays({480, 40}, [&](Renderer& renderer) {
            behind(renderer);
            each.front(renderer);
        });
        if (each.hides) {
            EXPECT_LT(drawn.onlyWhatShows, drawn.whole);
        } else {
            // Exactly equal, since even a few pixels fewer would mean that something was dropped
            // behind a cover that lets it show.
            EXPECT_EQ(drawn.onlyWhatShows, drawn.whole);
        }
    }
}

// Where every pixel's centre falls on a texel's centre, one texel to a pixel, the nearest texel is sampled, and the
// picture is what filtering gives; anywhere else the texture is filtered.
TEST_F(RendererTest, TheNearestTexelIsSampledOnlyWhereFilteringWouldGiveTheSame) {
    const SpriteFrame frame = picture(4, {kRed, kGreen, kBlue, kWhite, kGreen, kBlue, kWhite, kRed, kBlue, kWhite, kRed,
                                          kGreen, kWhite, kRed, kGreen, kBlue});
    struct Case {
        Rect source, target;
        Size surface;  // of the design area's 16 x 8 points
        bool nearest;
    };
    const Rect whole = Rect::of({}, frame.size);
    // What counts is texels per pixel on the surface, not per point. On 32 x 16 a point is two
    // pixels wide, so four texels over two points match pixel for pixel, while four texels over
    // four points are doubled.
    const Case cases[] = {
        {whole, {3, 2, 4, 4}, {16, 8}, true},         // in place
        {whole, {7, 2, -4, 4}, {16, 8}, true},        // mirrored
        {{1, 1, 2, 3}, {5, 3, 2, 3}, {16, 8}, true},  // a part of it
        {whole, {2, 1, 2, 2}, {32, 16}, true},        // two pixels to a point, two texels to a point
        {whole, {3.5f, 2, 4, 4}, {16, 8}, false},     // half a pixel across
        {whole, {3, 2.25f, 4, 4}, {16, 8}, false},    // a quarter up
        {whole, {3, 2, 8, 4}, {16, 8}, false},        // stretched
        {whole, {3, 2, 4, 4}, {32, 16}, false},       // a texel over two pixels
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        std::array<Pixels, 2> pictures;
        double nearest = 0;
        for (const bool sampling : {false, true}) {
            // Static like the renderer's switch, and turned back on after the loop.
            Batch::setSamplesNearest(sampling);
            const double before = offscreen.renderer().drawnPixels().nearest;
            offscreen.draw(each.surface, {16, 8}, [&](Renderer& r) { r.draw(frame, each.source, each.target, {}); });
            pictures[sampling] = offscreen.read();
            // Counted with sampling allowed, as that is the pass in which the choice is made.
            if (sampling) nearest = offscreen.renderer().drawnPixels().nearest - before;
        }
        Batch::setSamplesNearest(true);
        EXPECT_EQ(nearest > 0, each.nearest);
        for (int y = 0; y < each.surface.height; ++y) {
            for (int x = 0; x < each.surface.width; ++x) {
                const Color filtered = pictures[false].at(x, y), sampled = pictures[true].at(x, y);
                // Stricter than IsAbout: sampling and filtering should agree but for one step of
                // rounding.
                ASSERT_LE(std::max({std::abs(filtered.r - sampled.r), std::abs(filtered.g - sampled.g),
                                    std::abs(filtered.b - sampled.b)}),
                          1)
                    << x << "," << y;
            }
        }
    }
}

// A frame starts on black wherever it does not draw opaquely, even after a frame that drew everywhere; where opaque
// quads cover the whole surface the clear may be left out, which shows the same.
TEST_F(RendererTest, AFrameStartsOnBlackWhereNothingOpaqueCoversIt) {
    constexpr Size kDesign{64, 32};
    struct Case {
        std::function<void(Renderer&)> content;
        Size surface;
        // On the wider surface the row has 12 letters: (96 - 64) / 2 = 16 pixels of band on each
        // side, two letters each.
        std::string row;  // the colours across the middle, a letter to 8 pixels
    };
    // The 'h' is blue at alpha 128 over black. Over white left from the frame before, it would
    // have red and green in it and match no letter.
    const std::pair<char, Color> letters[] = {{'b', kBlue}, {'h', {0, 0, 128}}, {'r', kRed}, {'.', kBlack}};
    const Case cases[] = {
        {[](Renderer& r) {
             r.fill({0, 0, 64, 32}, {.color = kBlue});
         },
         kDesign, "bbbbbbbb"},
        {[](Renderer& r) {
             r.fill({0, 0, 32, 32}, {.color = kRed});
             r.fill({32, 0, 32, 32}, {.color = kBlue});
         },
         kDesign, "rrrrbbbb"},
        {[](Renderer& r) {
             r.fill({0, 0, 48, 32}, {.color = kBlue});
         },
         kDesign, "bbbbbb.."},
        {[](Renderer& r) {
             r.fill({0, 0, 64, 32}, {.color = {0, 0, 255, 128}});
         },
         kDesign, "hhhhhhhh"},
        {[](Renderer& r) {
             fillInShape(r, {0, 0, 32, 32}, {0, 0, 64, 32}, {.color = kBlue});
         },
         kDesign, "bbbb...."},
        {[](Renderer& r) {
             r.fill({0, 0, 64, 32}, {.color = kBlue});
         },
         {96, 32},
         "..bbbbbbbb.."},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        // Fills the whole surface with white first. White is not among the letters, so whatever
        // remains of this frame turns up as '?'.
        draw(each.surface, [&](Renderer& r) { r.fill(Rect::of({}, each.surface), {.color = kWhite}); });
        const Pixels pixels = draw(each.surface, each.content, kDesign);
        std::string row;
        // Starts at 4 to sample the middle of each 8-pixel step, away from the edges between
        // colours.
        for (int x = 4; x < pixels.width; x += 8) {
            const Color color = pixels.at(x, 16);
            const auto found = std::ranges::find_if(
                letters, [&](const auto& letter) { return testing::Value(color, IsAbout(letter.second)); });
            row += found == std::end(letters) ? '?' : found->first;
        }
        EXPECT_EQ(row, each.row);
    }
}

TEST_F(RendererTest, BoxClipsNestAndEnd) {
    const auto content = [](Renderer& renderer) {
        const auto flood = [&](float y, Color color) { renderer.fill({0, y, 5, 1}, {.color = color}); };
        renderer.clipToBox({1, 0, 3, 3}, [&] {
            renderer.clipToBox({2, 0, 9, 3}, [&] { flood(2, kRed); });
            flood(1, kGreen);
        });
        flood(0, kBlue);
    };
    // The top row gets the overlap of both boxes, columns 2 and 3, although the inner box reaches
    // to 11. The middle row shows that the outer clip is back once the inner one ends, and the
    // bottom row that no clip is left after both.
    EXPECT_EQ(sketch({5, 3}, content), "..rr. .ggg. bbbbb");
}

TEST_F(RendererTest, ShapeClipsFollowTheThresholdInvertAndNest) {
    // The alphas are about 0, 0.24, 0.78 and 1 of full, one per column once the ramp is stretched
    // over the surface.
    const SpriteFrame ramp = picture(4, {kClear, {0, 0, 0, 60}, {0, 0, 0, 200}, kBlack});
    const auto content = [&](Renderer& renderer) {
        // The inner function runs after this one has returned, so it keeps `y` by value; a
        // reference to it would dangle.
        const auto flood = [&](float y) { return [&renderer, y] { renderer.fill({0, y, 4, 1}, {}); }; };
        const auto column = [&](float x) { return [&renderer, x] { renderer.fill({x, 0, 1, 6}, {.color = kRed}); }; };
        const auto shape = [&] { drawWhole(renderer, ramp, {0, 0, 4, 6}); };
        renderer.clipToShape(shape, 0, false, flood(5));
        renderer.clipToShape(shape, 0.5f, false, flood(4));
        // Inverted, so it keeps the columns that don't pass 0.9, the first three. The nested clips
        // narrow that further: without column 1 it is "w.w.", with column 0 alone "w...".
        renderer.clipToShape(shape, 0.9f, true, [&] {
            renderer.clipToShape(column(1), 0, true, flood(3));
            renderer.clipToShape(column(0), 0, false, flood(2));
            flood(1)();
        });
        flood(0)();
    };
    // Rows are listed from the top, so the flood at y = 5 comes first.
    EXPECT_EQ(sketch({4, 6}, content), ".www ..ww w.w. w... www. wwww");
}

TEST_F(RendererTest, OutlinesLieAroundTheLettersAndUnderAllOfThem) {
    TextStyle outlined = kPlainText;
    outlined.outline = 4;
    outlined.outlineColor = kRed;
    const auto count = [&](const TextStyle& style, Color color) {
        const Pixels pixels = draw({80, 40}, [&](Renderer& renderer) {
            // Placed 8 points in, which leaves room for the outline of 4 on the left and below.
            TextBlock({{"HHH", style}}, 0, Align::Left).draw(renderer, {.transform = {.origin = {8, 8}}});
        });
        int found = 0;
        // Compared exactly, so the blended pixels at the edges of letters count for neither
        // colour.
        for (int i = 0; i < 80 * 40; ++i) found += pixels.at(i % 80, i / 80) == color;
        return found;
    };
    EXPECT_GT(count(kPlainText, kWhite), 100);
    // Outlines of neighbouring letters overlap them. If each letter were drawn together with its
    // outline, the next one's red would cover some of the white before it, and this count would
    // fall.
    EXPECT_GE(count(outlined, kWhite), count(kPlainText, kWhite));
    EXPECT_GT(count(outlined, kRed), 400);
}

TEST_F(RendererTest, TextIsSharpInALargeWindowAndSurvivesAFullAtlas) {
    const auto letter = [](Renderer& renderer) { TextBlock({{"H", kPlainText}}, 0, Align::Left).draw(renderer, {}); };
    // Eight pixels to a point, so a letter made at its nominal size and then enlarged would have
    // wide soft edges.
    const Pixels first = draw({200, 200}, letter, Size{25, 25});
    // Bytes strictly between 0 and 255 come from partly covered pixels, the edges of the letter.
    const auto blurred = std::ranges::count_if(first.bytes, [](int value) { return value > 0 && value < 255; });
    // Takes off one byte per pixel for the alpha of the opaque surface, which leaves the white
    // colour bytes.
    const auto solid = std::ranges::count(first.bytes, 255) - 200 * 200;
    EXPECT_GT(solid, 8 * blurred);

    const auto crowded = [&](Renderer& renderer) {
        letter(renderer);
        // Twenty sizes from 22 to 31.5 with 16 letters each ask for 320 different glyphs at eight
        // times their size. The colour is fully clear, so the text fills the atlas without
        // changing the picture.
        for (TextStyle style{kPlainText.font, 22, {0, 0, 0, 0}}; style.fontSize < 32; style.fontSize += 0.5f) {
            TextBlock({{"ABCDEFGHKMNOQRSW", style}}, 0, Align::Left).draw(renderer, {});
        }
    };
    // The letter comes first in the frame, so its glyph must still be right after all the others
    // have been made.
    EXPECT_EQ(draw({200, 200}, crowded, Size{25, 25}).bytes, first.bytes);
    // And once more in a frame of its own, when its glyph may have had to make way.
    EXPECT_EQ(draw({200, 200}, letter, Size{25, 25}).bytes, first.bytes);
}

TEST(TextBlockTest, BreaksLinesBetweenWordsAtLineEndsAndInsideWhatIsTooLong) {
    // A wrap of 0 means no limit on the width.
    const auto sizeOf = [](const std::string& text, float wrap = 0) {
        return TextBlock({{text, kPlainText}}, wrap, Align::Left).size();
    };
    const Size word = sizeOf("lantern");
    EXPECT_EQ(sizeOf(""), Size{});
    EXPECT_EQ(sizeOf("lantern", word.width), word);
    // The second word does not fit into one and a half words. The width stays that of one word, so
    // the two spaces at the break don't count.
    EXPECT_EQ(sizeOf("lantern  lantern", word.width * 1.5f), (Size{word.width, 2 * word.height}));
    // The empty line between the two line ends has full height.
    EXPECT_FLOAT_EQ(sizeOf("lantern\n\nlit").height, 3 * word.height);
    // No letter fits into a width of 1, yet each line takes one letter, so the seven letters give
    // seven lines.
    EXPECT_FLOAT_EQ(sizeOf("lantern", 1).height, 7 * word.height);
    // Two bytes make one letter, and so does a byte that is no UTF-8.
    EXPECT_FLOAT_EQ(sizeOf("\xc3\xa9\xff\xe2\x82", 1).height, 3 * word.height);
}

TEST(TextBlockTest, AnUnusableFontIsLoggedAndStillMeasures) {
    const pelmora::test::Sandbox sandbox;
    sandbox.addAsset("broken.ttf", "no font");
    for (const char* font : {"absent.ttf", "broken.ttf"}) {
        // A width above 0 shows that text keeps its place in a layout even when its font can't be
        // used.
        EXPECT_GT(TextBlock({{"word", {.font = font}}}, 0, Align::Left).size().width, 0);
        EXPECT_THAT(sandbox.log(), testing::HasSubstr(font));
    }
}

}  // namespace
}  // namespace engine::test

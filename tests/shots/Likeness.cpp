/*
 * Compares a screenshot with its reference pixel by pixel and puts the outcome into words.
 * compare() has judge() weigh each pixel against the reference's colours around it, then gathers
 * counts, bounds, the worst pixel and a marked picture in one Likeness. isAlike() and describe()
 * read nothing but that result, so verdict and message agree. compare() walks both pictures by the
 * reference's size, so the shot must have the same dimensions and four bytes a pixel.
 */
#include "Likeness.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <numeric>

namespace pelmora::test {
namespace {

using engine::Color;
using engine::Pixels;

// Bytes lie in the order red, green, blue, alpha; this is the stride from one pixel to the next.
constexpr int kChannels = 4;
constexpr int kColours = 3;  // alpha is always opaque
constexpr Color kSoftenedMark{255, 210, 0};
constexpr Color kDifferingMark{255, 0, 0};

enum class Change { None, Softened, Differing };

// The lowest and highest value of each colour around a pixel of the reference, itself included.
struct Range {
    // Each bound starts at the opposite extreme, so the first pixel looked at replaces both.
    std::array<int, kColours> low{255, 255, 255};
    std::array<int, kColours> high{0, 0, 0};
};

const std::uint8_t* pixelAt(const Pixels& pixels, int x, int y) {
    // Widened before multiplying, so that a large picture cannot overflow an int. With a width of
    // 10, pixel 2,1 starts at byte (10 + 2) * 4 = 48.
    return &pixels.bytes[(static_cast<std::size_t>(y) * pixels.width + x) * kChannels];
}

// Covers the 3 by 3 square around the pixel, clipped at the borders, so a corner has only four
// pixels. The pixel itself is always among them, and the range is never left at its starting
// values.
Range around(const Pixels& reference, int x, int y) {
    Range range;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, reference.height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, reference.width - 1); ++column) {
            const std::uint8_t* pixel = pixelAt(reference, column, row);
            for (int colour = 0; colour < kColours; ++colour) {
                range.low[colour] = std::min<int>(range.low[colour], pixel[colour]);
                range.high[colour] = std::max<int>(range.high[colour], pixel[colour]);
            }
        }
    }
    return range;
}

// An antialiased edge that moves by less than half a pixel mixes each colour of a pixel on it between the values on
// its two sides, and by at most half their difference.
Change judge(const std::uint8_t* was, const std::uint8_t* is, const Range& range, int& change) {
    // Also an output: the caller ranks differing pixels by this largest step of any one colour.
    change = 0;
    int contrast = 0;
    bool isWithinEdge = true;
    for (int colour = 0; colour < kColours; ++colour) {
        const int step = std::abs(is[colour] - was[colour]);
        const int spread = range.high[colour] - range.low[colour];
        change = std::max(change, step);
        contrast = std::max(contrast, spread);
        // All three colours must pass. The step is doubled instead of the spread halved, which
        // avoids integer division: with a spread of 255, a step of 127 gives 254 and fits, while
        // 128 gives 256 and needs the allowance for rounding.
        isWithinEdge = isWithinEdge && is[colour] >= range.low[colour] - kRounding &&
                       is[colour] <= range.high[colour] + kRounding && 2 * step <= spread + 2 * kRounding;
    }
    // Comes first, so that rounding noise counts as no change, on an edge or off it.
    if (change <= kRounding) return Change::None;
    // At least one colour needs real contrast around the pixel. Without that condition, a shift in
    // a faint gradient could pass for a softened edge.
    return isWithinEdge && contrast >= kEdgeContrast ? Change::Softened : Change::Differing;
}

void paint(Pixels& picture, int x, int y, Color color) {
    std::uint8_t* pixel = &picture.bytes[(static_cast<std::size_t>(y) * picture.width + x) * kChannels];
    pixel[0] = color.r;
    pixel[1] = color.g;
    pixel[2] = color.b;
    pixel[3] = 255;
}

Color colorOf(const std::uint8_t* pixel) {
    return {pixel[0], pixel[1], pixel[2]};
}

std::string hex(Color color) {
    // Each colour is padded to two digits, so 255, 210, 0 reads #ffd200.
    return fmt::format("#{:02x}{:02x}{:02x}", color.r, color.g, color.b);
}

}  // namespace

Likeness compare(const Pixels& reference, const Pixels& shot) {
    Likeness likeness;
    likeness.picture = {.width = reference.width, .height = reference.height, .opaque = true};
    likeness.picture.bytes.resize(reference.bytes.size());
    // The allowance grows with the picture's area and is rounded down.
    likeness.mostSoftened = reference.width * reference.height / kPixelsToASoftened;
    // Rounded up, here and for the rows, so that a partial square at the right or bottom edge has
    // its own counter.
    const int patchesAcross = (reference.width + kPatch - 1) / kPatch;
    likeness.patches.resize(static_cast<std::size_t>(patchesAcross) * ((reference.height + kPatch - 1) / kPatch));
    // Left and top start at the far edges so that the first differing pixel pulls them in.
    likeness.left = reference.width;
    likeness.top = reference.height;
    int worst = 0;
    for (int y = 0; y < reference.height; ++y) {
        for (int x = 0; x < reference.width; ++x) {
            const std::uint8_t* was = pixelAt(reference, x, y);
            const std::uint8_t* is = pixelAt(shot, x, y);
            int change = 0;
            switch (judge(was, is, around(reference, x, y), change)) {
                case Change::None: {
                    // The weights 3, 6 and 1 add up to 10, so dividing by 40 leaves a quarter of
                    // the brightness. Black becomes 24 and white 2550 / 40 + 24 = 87, dark enough
                    // for the marks to stand out.
                    const auto grey = static_cast<std::uint8_t>((was[0] * 3 + was[1] * 6 + was[2]) / 40 + 24);
                    paint(likeness.picture, x, y, {grey, grey, grey});
                    break;
                }
                case Change::Softened:
                    ++likeness.softened;
                    paint(likeness.picture, x, y, kSoftenedMark);
                    break;
                case Change::Differing:
                    ++likeness.differing;
                    // Squares are numbered row by row, and busiestPatches() turns the number back
                    // into a position.
                    ++likeness.patches[static_cast<std::size_t>(y / kPatch) * patchesAcross + x / kPatch];
                    paint(likeness.picture, x, y, kDifferingMark);
                    likeness.left = std::min(likeness.left, x);
                    likeness.top = std::min(likeness.top, y);
                    // Right and bottom lie one past the last differing pixel, so right minus left
                    // is the width as it stands.
                    likeness.right = std::max(likeness.right, x + 1);
                    likeness.bottom = std::max(likeness.bottom, y + 1);
                    // Strictly greater, so among equal changes the first in reading order is kept.
                    if (change > worst) {
                        worst = change;
                        likeness.worstX = x;
                        likeness.worstY = y;
                        likeness.was = colorOf(was);
                        likeness.is = colorOf(is);
                    }
                    break;
            }
        }
    }
    // With nothing differing, left and top would still hold the picture's size.
    if (likeness.differing == 0) likeness.left = likeness.top = 0;
    return likeness;
}

bool isAlike(const Likeness& likeness) {
    // A single differing pixel is enough to fail; only softened ones have an allowance.
    return likeness.differing == 0 && likeness.softened <= likeness.mostSoftened;
}

// The squares that hold the most differing pixels, with their counts.
std::string busiestPatches(const Likeness& likeness) {
    constexpr std::size_t kNamed = 3;
    std::vector<std::size_t> order(likeness.patches.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts the squares' numbers and leaves the counts in place. Being stable, it lists equal
    // counts from the top left on.
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t patch) { return likeness.patches[patch]; });
    const auto across = static_cast<std::size_t>((likeness.picture.width + kPatch - 1) / kPatch);
    std::vector<std::string> named;
    for (const std::size_t patch : order) {
        // The counts are in falling order, so the first zero means that no later square has any.
        if (named.size() == kNamed || likeness.patches[patch] == 0) break;
        // Gives the square's top left corner in pixels: with 4 squares across, number 6 is in
        // column 2 of row 1.
        named.push_back(
            fmt::format("{},{} ({})", patch % across * kPatch, patch / across * kPatch, likeness.patches[patch]));
    }
    return fmt::format("{}", fmt::join(named, ", "));
}

std::string describe(const Likeness& likeness) {
    const std::string softened =
        fmt::format("{} pixels on edges softened, of at most {}", likeness.softened, likeness.mostSoftened);
    // Returns early because the bounds, the squares and the worst pixel mean something only once a
    // pixel differs.
    if (likeness.differing == 0) return softened + "; no other pixel differs";
    return fmt::format(
        "{} pixels differ, within {},{} to {},{} ({}x{}), most of all in the {}-pixel squares at {}; the most changed "
        "is at {},{}, which was {} and is {}; and {}",
        likeness.differing, likeness.left, likeness.top, likeness.right, likeness.bottom,
        likeness.right - likeness.left, likeness.bottom - likeness.top, kPatch, busiestPatches(likeness),
        likeness.worstX, likeness.worstY, hex(likeness.was), hex(likeness.is), softened);
}

}  // namespace pelmora::test

// Whether a screenshot still shows its reference picture. Drawing the same scene another way (other pieces, another
// order, pixels skipped where they change nothing) may move an antialiased edge by a fraction of a pixel, and round a
// channel by a step or two; nothing else is let pass.
#pragma once

#include <string>
#include <vector>

#include "engine/gfx/Pixels.h"

namespace pelmora::test {

// Channel steps that any pixel may be off by: blending and interpolation rounding differently.
inline constexpr int kRounding = 3;
// How much the channels of a pixel's neighbourhood, itself included, must differ in the reference for it to lie on an
// edge.
inline constexpr int kEdgeContrast = 24;
// At most one pixel in so many may be softened. Moving every sharp edge of one of the scenes by up to half a pixel
// softens about one in 20, while moving the whole picture by a quarter of a pixel softens one in 10 or more.
inline constexpr int kPixelsToASoftened = 16;
// The side of the squares in which differing pixels are counted, to tell where they lie.
inline constexpr int kPatch = 32;

struct Likeness {
    // Pixels on an edge that changed by no more than half the edge's contrast, to a value within the neighbourhood:
    // the edge moved by less than half a pixel.
    int softened = 0;
    // How many may be softened in a picture of this size.
    int mostSoftened = 0;
    // Pixels that changed otherwise.
    int differing = 0;
    // Those pixels' bounds, with the right and bottom ones excluded.
    int left = 0, top = 0, right = 0, bottom = 0;
    // How many of them lie in each square of the picture, row by row from the top left.
    std::vector<int> patches;
    // The one that changed most, with its colours.
    int worstX = 0, worstY = 0;
    engine::Color was, is;
    // The reference dimmed to grey, with the softened pixels yellow and the differing ones red.
    engine::Pixels picture;
};

// Both opaque Rgba8888 and of one size.
Likeness compare(const engine::Pixels& reference, const engine::Pixels& shot);

// No pixel differs, and no more than the most are softened.
bool isAlike(const Likeness& likeness);

// Where and how much they differ, in a line or two.
std::string describe(const Likeness& likeness);

}  // namespace pelmora::test

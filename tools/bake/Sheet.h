// Packs trimmed frames into one picture and the property list that describes it.
#pragma once

#include "bake/Bitmap.h"

namespace bake {

constexpr int kLargestSide = 4096;

struct SheetFrame {
    std::string name;
    Bitmap pixels;  // trimmed
    int offsetX = 0, offsetY = 0;
    int fullWidth = 0, fullHeight = 0;
};

// Where a frame shows, as rectangles in its trimmed pixels made of the cells of a coarse grid that hold a texel that
// filtering could mix into a pixel: large `solid` bodies where every such texel is opaque, and the rest that is
// `seen`. Empty when one rectangle serves as well. `density` is the frame's texels to a pixel of the window, which
// the cost of drawing a rectangle is weighed in.
struct Outline {
    std::vector<PixelRect> solid;
    std::vector<PixelRect> seen;
};
Outline outlineOf(const Bitmap& pixels, double density = 1);

// Writes STEM.png and STEM.plist.
void writeSheet(const std::filesystem::path& stem, const std::vector<SheetFrame>& frames, double density,
                const Place& place);

}  // namespace bake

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

// Writes STEM.png and STEM.plist.
void writeSheet(const std::filesystem::path& stem, const std::vector<SheetFrame>& frames, double density,
                const Place& place);

}  // namespace bake

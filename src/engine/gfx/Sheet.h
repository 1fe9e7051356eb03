// Reads a ".plist" sheet and loads its texture. See docs/content.md for the format.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/gfx/SpriteFrame.h"

namespace engine {

using Sheet = std::vector<std::pair<std::string, SpriteFrame>>;

// Nothing when the sheet, any frame of it or its picture is unusable.
std::optional<Sheet> readSheet(const std::string& path);
// The path of the picture that a sheet's frames lie on, without loading it; empty when there is none.
std::string readSheetPicture(const std::string& path);

}  // namespace engine

// Small pictures and sheets for tests.
#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/gfx/Pixels.h"

namespace engine::test {

// Writes a PNG into the asset folder. Colours are given row by row from the top.
inline void addPicture(const std::string& path, int width, const std::vector<Color>& colors) {
    // The height is a whole division, so `width` must not be zero and must divide the number of
    // colours: 851 colours at width 37 give 23 rows.
    Pixels pixels{.width = width, .height = static_cast<int>(colors.size()) / width};
    // The bytes go in as given, not premultiplied.
    for (const Color color : colors) pixels.bytes.insert(pixels.bytes.end(), {color.r, color.g, color.b, color.a});
    writePng(pixels, files::fullPath(path));
}

// The texts are put in as they are, without XML escaping, so a name must not contain characters
// such as & or <.
inline std::string frameEntry(const std::string& name, const std::string& rect, const std::string& offset = "0,0",
                              const std::string& size = "1,1") {
    return fmt::format(
        "<key>{}</key><dict><key>rect</key><string>{}</string><key>offset</key><string>{}</string>"
        "<key>size</key><string>{}</string></dict>",
        name, rect, offset, size);
}

// `frames` is the entries from frameEntry, joined without a separator; an empty string gives a
// sheet without frames.
inline std::string sheetText(const std::string& texture, const std::string& frames, float density = 1) {
    return fmt::format(
        "<plist><dict><key>metadata</key><dict><key>texture</key><string>{}</string>"
        "<key>density</key><real>{}</real></dict><key>frames</key><dict>{}</dict></dict></plist>",
        texture, density, frames);
}

}  // namespace engine::test

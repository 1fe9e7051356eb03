// A picture in main memory, premultiplied and in the form that the graphics card takes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/gfx/Texture.h"

namespace engine {

struct Pixels {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Rgba8888;
    bool opaque = false;
    std::vector<std::uint8_t> bytes;  // rows from the top

    Size size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    Color at(int x, int y) const;  // for Rgba8888 only
};

// Nothing when the file is missing or is no PNG or JPEG picture. A picture whose header claims more than can be shown,
// or whose chunks or segments do not fit in its file, is refused before anything is decoded, and logged; so is one
// whose image data inflates to more or less than its header declares. Safe from any thread.
std::optional<Pixels> readPicture(const std::string& path, PixelFormat format);
// The longest side of a texture that the graphics context takes; 0 when there is no context.
void setLargestTextureSide(int pixels);
// The same on a thread made for it, which must end soon after: what the libraries keep for each thread, such as the
// text of a damaged picture's error, is let go, since nothing else would on a thread they did not make.
std::optional<Pixels> readPictureOnItsOwnThread(const std::string& path, PixelFormat format);

// Takes opaque Rgba8888 pixels, and a path that is not looked for among the assets.
bool writePng(const Pixels& pixels, const std::string& file);

}  // namespace engine

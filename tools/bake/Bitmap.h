// Pixels drawn from SVG, and the picture files made of them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "bake/Error.h"

namespace bake {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height) : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

    static Bitmap render(const std::string& svg, int width, int height, const Place& place);

    int width() const { return width_; }
    int height() const { return height_; }
    bool operator==(const Bitmap&) const = default;

    uint8_t alphaAt(int x, int y) const { return static_cast<uint8_t>(at(x, y) >> 24); }

    // What is not transparent, with one clear pixel around it so that a rotated sprite keeps smooth edges.
    PixelRect visibleBounds() const;
    Bitmap cropped(const PixelRect& rect) const;

    // Copies `source` to x,y and repeats its edge pixels `border` times outward.
    void pasteExtruded(const Bitmap& source, int x, int y, int border);

    // Writes a JPEG, or a PNG with straight alpha, as the extension says.
    void save(const std::filesystem::path& path) const;

private:
    uint32_t at(int x, int y) const { return pixels_[y * width_ + x]; }
    uint32_t& at(int x, int y) { return pixels_[y * width_ + x]; }
    bool saveJpeg(const std::filesystem::path& path) const;
    bool savePng(const std::filesystem::path& path) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> pixels_;  // premultiplied ARGB, as cairo draws it
};

}  // namespace bake

/*
 * Draws SVG text into 32-bit pixels, finds and cuts out the part that shows, pastes pictures into
 * a larger bitmap with their edges repeated, and writes PNG or JPEG. The pixels are in Cairo's
 * ARGB32 layout, colours premultiplied by alpha, so a Cairo surface can be laid straight over them
 * without copying.
 */
#include "bake/Bitmap.h"

#include <librsvg/rsvg.h>
#include <stb_image_write.h>

#include <algorithm>

namespace bake {
namespace {

constexpr int kJpegQuality = 92;

template <typename T, auto release>
using Handle = std::unique_ptr<T, decltype([](T* handle) { release(handle); })>;

// The surface borrows the pixels, which must stay in place until it is destroyed.
auto surfaceOver(uint32_t* pixels, int width, int height) {
    return Handle<cairo_surface_t, cairo_surface_destroy>(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32, width, height, width * 4));
}

}  // namespace

Bitmap Bitmap::render(const std::string& svg, int width, int height, const Place& place) {
    Bitmap bitmap(width, height);
    const auto surface = surfaceOver(bitmap.pixels_.data(), width, height);
    const Handle<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};

    GError* error = nullptr;
    const Handle<RsvgHandle, g_object_unref> drawing(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!drawing || !rsvg_handle_render_document(drawing.get(), canvas.get(), &viewport, &error)) {
        const Handle<GError, g_error_free> reason(error);
        throw Error(place, "cannot draw this frame: {}", reason ? reason->message : "no reason given");
    }
    // Cairo may hold drawing back until it is flushed, and from here on the pixels are read
    // directly.
    cairo_surface_flush(surface.get());
    return bitmap;
}

PixelRect Bitmap::visibleBounds() const {
    int left = width_, top = height_, right = -1, bottom = -1;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // Nothing shows, so a single pixel is kept and a crop to these bounds is never empty.
    if (right < 0) return {0, 0, 1, 1};
    // Keeps a margin of one pixel on each side where there is room. With columns 3 to 5 of 10
    // showing, left becomes 2 and the width min(7, 10) - 2 = 5, which is columns 2 to 6.
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    return {left, top, std::min(right + 2, width_) - left, std::min(bottom + 2, height_) - top};
}

Bitmap Bitmap::cropped(const PixelRect& rect) const {
    Bitmap part(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y) {
        for (int x = 0; x < rect.width; ++x) part.at(x, y) = at(rect.x + x, rect.y + y);
    }
    return part;
}

// Clamping repeats the outermost pixels into the border: with a border of 2 and a source 4 wide,
// column -2 reads column 0 and column 5 reads column 3. The border lies outside x, y, so this
// bitmap needs room for it on all sides.
void Bitmap::pasteExtruded(const Bitmap& source, int x, int y, int border) {
    for (int row = -border; row < source.height_ + border; ++row) {
        for (int column = -border; column < source.width_ + border; ++column) {
            at(x + column, y + row) =
                source.at(std::clamp(column, 0, source.width_ - 1), std::clamp(row, 0, source.height_ - 1));
        }
    }
}

void Bitmap::save(const std::filesystem::path& path) const {
    // Anything but exactly .jpg is written as PNG, .jpeg included.
    const bool saved = path.extension() == ".jpg" ? saveJpeg(path) : savePng(path);
    if (!saved) throw std::runtime_error("cannot write " + path.string());
}

bool Bitmap::saveJpeg(const std::filesystem::path& path) const {
    std::vector<uint8_t> rgb;
    rgb.reserve(pixels_.size() * 3);
    for (uint32_t pixel : pixels_) {
        // Takes red, green and blue and drops alpha: 0xFF5A8CC8 gives 5A, 8C, C8. The colours stay
        // premultiplied, so see-through parts come out as if over black.
        for (int shift : {16, 8, 0}) rgb.push_back(static_cast<uint8_t>(pixel >> shift));
    }
    return stbi_write_jpg(path.c_str(), width_, height_, 3, rgb.data(), kJpegQuality) != 0;
}

bool Bitmap::savePng(const std::filesystem::path& path) const {
    // Cairo only reads the pixels here, and takes the premultiplication out as it writes.
    const auto surface = surfaceOver(const_cast<uint32_t*>(pixels_.data()), width_, height_);
    return cairo_surface_write_to_png(surface.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace bake

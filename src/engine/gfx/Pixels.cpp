#include "engine/gfx/Pixels.h"

#include <SDL_image.h>

#include <cstring>

#include "engine/core/Files.h"
#include "engine/gfx/Surface.h"

namespace engine {
namespace {

constexpr int kChannels = 4;

void premultiply(Pixels& pixels) {
    pixels.opaque = true;
    for (std::size_t i = 0; i < pixels.bytes.size(); i += kChannels) {
        std::uint8_t* pixel = &pixels.bytes[i];
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        pixels.opaque = false;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
    }
}

// Dithers over two by two pixels, which hides the bands in gradients and averages out when a dense sheet is drawn.
void narrowTo4444(Pixels& pixels) {
    constexpr unsigned kThresholds[2][2] = {{32, 159}, {223, 96}};
    std::vector<std::uint8_t> narrow(pixels.bytes.size() / 2);
    std::size_t index = 0;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x, ++index) {
            std::uint16_t packed = 0;
            for (int channel = 0; channel < kChannels; ++channel) {
                packed =
                    packed << 4 | (pixels.bytes[index * kChannels + channel] * 15 + kThresholds[y & 1][x & 1]) / 255;
            }
            std::memcpy(&narrow[index * sizeof packed], &packed, sizeof packed);
        }
    }
    pixels.bytes = std::move(narrow);
    pixels.format = PixelFormat::Rgba4444;
}

}  // namespace

Color Pixels::at(int x, int y) const {
    const std::uint8_t* pixel = &bytes[(static_cast<std::size_t>(y) * width + x) * kChannels];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

namespace {

// A decoder's three-byte rows become four-byte pixels with no padding, already opaque and so already premultiplied.
// Done by hand, since the library's general conversion takes as long as decoding a large photo.
void expandOpaque(const SDL_Surface& surface, Pixels& pixels) {
    pixels.bytes.resize(static_cast<std::size_t>(surface.w) * surface.h * kChannels);
    std::uint8_t* to = pixels.bytes.data();
    for (int y = 0; y < surface.h; ++y) {
        const auto* from =
            static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
        for (int x = 0; x < surface.w; ++x, from += 3, to += kChannels) {
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
            to[3] = 255;
        }
    }
    pixels.opaque = true;
}

void copyRows(const SDL_Surface& surface, Pixels& pixels) {
    const std::size_t rowBytes = static_cast<std::size_t>(surface.w) * kChannels;
    pixels.bytes.resize(rowBytes * surface.h);
    for (int y = 0; y < surface.h; ++y) {
        std::memcpy(pixels.bytes.data() + rowBytes * y,
                    static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch,
                    rowBytes);
    }
    premultiply(pixels);
}

}  // namespace

std::optional<Pixels> readPicture(const std::string& path, PixelFormat format) {
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    const auto file = files::read(path);
    if (!file || file->empty()) return std::nullopt;
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(file->data(), static_cast<int>(file->size())), SDL_TRUE));
    const bool isOpaque = surface && surface->format->format == SDL_PIXELFORMAT_RGB24;
    if (surface && !isOpaque && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface || surface->w == 0 || surface->h == 0) return std::nullopt;

    Pixels pixels{.width = surface->w, .height = surface->h};
    isOpaque ? expandOpaque(*surface, pixels) : copyRows(*surface, pixels);
    if (format == PixelFormat::Rgba4444) narrowTo4444(pixels);
    return pixels;
}

std::optional<Pixels> readPictureOnItsOwnThread(const std::string& path, PixelFormat format) {
    auto pixels = readPicture(path, format);
    SDL_TLSCleanup();
    return pixels;
}

bool writePng(const Pixels& pixels, const std::string& file) {
    // The surface only borrows the bytes, and saving only reads them.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.bytes.data()),
                                                             pixels.width, pixels.height, 8 * kChannels,
                                                             pixels.width * kChannels, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace engine

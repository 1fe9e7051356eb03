#include "engine/gfx/Pixels.h"

#include <SDL_image.h>

#include <atomic>
#include <cstring>
#include <string_view>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/gfx/PictureFile.h"
#include "engine/gfx/Surface.h"

namespace engine {
namespace {

constexpr int kChannels = 4;

// The most that one decoded picture may take: a whole 4096-pixel square of four bytes a pixel, the largest texture
// that the phones we aim at all take. What we ship is far below it (the largest sheet is some 8 MB decoded), and a
// damaged header that claims more would otherwise take the memory of the whole device.
constexpr std::uint64_t kLargestDecodedBytes = std::uint64_t{64} << 20;
// The longest side while no graphics context has told its own, as for the tools that only read pictures.
constexpr int kUsualLargestSide = 8192;

std::atomic<int> largestSide{kUsualLargestSide};

struct Claim {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

// A PNG's first chunk is its header, with the width and the height first.
std::optional<Claim> claimOfPng(std::string_view file) {
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n";
    constexpr std::size_t kHeaderData = kSignature.size() + 8;
    if (!file.starts_with(kSignature) || file.size() < kHeaderData + 8 || file.substr(kHeaderData - 4, 4) != "IHDR")
        return std::nullopt;
    return Claim{bigEndian(file, kHeaderData, 4), bigEndian(file, kHeaderData + 4, 4)};
}

// A JPEG is a chain of segments, each a marker and, but for a few, its length. The frame header holds the height
// and the width, after the precision.
std::optional<Claim> claimOfJpeg(std::string_view file) {
    if (!file.starts_with("\xFF\xD8")) return std::nullopt;
    std::size_t at = 2;
    while (at + 4 <= file.size()) {
        if (static_cast<std::uint8_t>(file[at]) != 0xFF) return std::nullopt;
        const auto marker = static_cast<std::uint8_t>(file[at + 1]);
        if (marker == 0xFF) {  // fill
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // the end, or the image data, before a frame
        const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame) {
            if (at + 9 > file.size()) return std::nullopt;
            return Claim{bigEndian(file, at + 7, 2), bigEndian(file, at + 5, 2)};
        }
        at += 2 + bigEndian(file, at + 2, 2);
    }
    return std::nullopt;
}

// Whether a picture's header promises no more than can be held, logged with its path when not. Looked at before
// anything is decoded or allocated for the picture.
bool claimsFairSize(const std::string& path, std::string_view file) {
    auto claim = claimOfPng(file);
    if (!claim) claim = claimOfJpeg(file);
    if (!claim) return true;  // the walk over the file's structure tells what is wrong with it
    const auto side = static_cast<std::uint32_t>(largestSide.load(std::memory_order_relaxed));
    const std::uint64_t bytes = std::uint64_t{claim->width} * claim->height * kChannels;
    if (claim->width <= side && claim->height <= side && bytes <= kLargestDecodedBytes) return true;
    logError("picture %s claims %ux%u pixels, more than can be shown (%u on a side, %llu MiB)", path.c_str(),
             claim->width, claim->height, side, static_cast<unsigned long long>(kLargestDecodedBytes >> 20));
    return false;
}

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

// A JPEG is decoded by the library, but only up to its end marker, once its segments are known to fit in the file.
Surface decodeJpeg(const std::string& path, std::string_view file) {
    std::string fault;
    const auto length = picture_file::jpegLength(file, fault);
    if (!length) {
        logError("picture %s is damaged: %s", path.c_str(), fault.c_str());
        return nullptr;
    }
    SDL_RWops* source = SDL_RWFromConstMem(file.data(), static_cast<int>(*length));
    Surface surface(IMG_LoadJPG_RW(source));
    SDL_RWclose(source);
    return surface;
}

}  // namespace

std::optional<Pixels> readPicture(const std::string& path, PixelFormat format) {
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_JPG);
    const auto file = files::read(path);
    if (!file || file->empty() || !claimsFairSize(path, *file)) return std::nullopt;

    std::optional<Pixels> pixels;
    if (file->starts_with("\x89PNG\r\n\x1A\n")) {
        std::string fault;
        pixels = picture_file::decodePng(*file, fault);
        if (!pixels) {
            logError("picture %s is damaged: %s", path.c_str(), fault.c_str());
            return std::nullopt;
        }
        premultiply(*pixels);
    } else if (file->starts_with("\xFF\xD8")) {
        Surface surface = decodeJpeg(path, *file);
        const bool isOpaque = surface && surface->format->format == SDL_PIXELFORMAT_RGB24;
        if (surface && !isOpaque && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
            surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        }
        if (!surface || surface->w == 0 || surface->h == 0) return std::nullopt;
        pixels = Pixels{.width = surface->w, .height = surface->h};
        isOpaque ? expandOpaque(*surface, *pixels) : copyRows(*surface, *pixels);
    } else {
        return std::nullopt;  // nothing else is decoded
    }
    if (format == PixelFormat::Rgba4444) narrowTo4444(*pixels);
    return pixels;
}

void setLargestTextureSide(int pixels) {
    largestSide.store(pixels > 0 ? pixels : kUsualLargestSide, std::memory_order_relaxed);
}

std::optional<Pixels> readPictureOnItsOwnThread(const std::string& path, PixelFormat format) {
    auto pixels = readPicture(path, format);
    SDL_TLSCleanup();
    return pixels;
}

bool writePng(const Pixels& pixels, const std::string& file) {
    // The surface only borrows the bytes, and saving only reads them. An opaque picture is written with no alpha,
    // which makes its file about a tenth smaller.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(pixels.bytes.data()), pixels.width, pixels.height, 8 * kChannels,
        pixels.width * kChannels, pixels.opaque ? SDL_PIXELFORMAT_XBGR8888 : SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace engine

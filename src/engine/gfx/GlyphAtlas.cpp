/*
 * Rasterises each glyph on first request, packs it into rows of a shared texture and caches the
 * resulting frame. glyph takes the coverage from the font, grows it if an outline is asked for,
 * pads it and hands it to store. store moves to a new row when the current one is full, and calls
 * startAfresh when no height is left. That empties the cache, so glyphs still in use are
 * rasterised again when next asked for.
 */
#include "engine/gfx/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/gfx/TextureStorage.h"

namespace engine {
namespace {

constexpr int kFirstSide = 1024;
constexpr int kLargestSide = 2048;

// A copy with a clear border.
Coverage padded(const Coverage& ink, int border) {
    Coverage result{ink.width + 2 * border, ink.height + 2 * border, ink.left - border, ink.top + border};
    // resize fills with zeros, which makes the border clear.
    result.values.resize(result.width * result.height);
    for (int y = 0; y < ink.height; ++y) {
        std::copy_n(&ink.values[y * ink.width], ink.width, &result.values[(y + border) * result.width + border]);
    }
    return result;
}

// Sweeps a disc along the glyph's edge. A partly covered pixel reaches that much less far, which keeps curves smooth.
Coverage grown(const Coverage& ink, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    const int span = 2 * reach + 1;
    std::vector<int> disc;
    for (int y = -reach; y <= reach; ++y) {
        // What a pixel at this distance adds to the source coverage. With a radius of 1.5,
        // distance 1 gives 127 and distance 2 gives -127, so a full pixel still reaches distance 2
        // with 128, and one of 100 does not.
        for (int x = -reach; x <= reach; ++x) disc.push_back(static_cast<int>(255 * (radius - std::hypot(x, y))));
    }

    const Coverage source = padded(ink, reach);
    Coverage result = source;
    for (int y = reach; y < source.height - reach; ++y) {
        for (int x = reach; x < source.width - reach; ++x) {
            const std::uint8_t* pixel = &source.values[y * source.width + x];
            // The AND is 255 only if all five pixels are full. Such a pixel is skipped as the edge
            // pixels around it do the spreading. The neighbours exist because a radius above 0
            // pads by at least 1.
            const bool inside = (*pixel & pixel[-1] & pixel[1] & pixel[-source.width] & pixel[source.width]) == 255;
            if (*pixel == 0 || inside) continue;
            for (int row = 0; row < span; ++row) {
                std::uint8_t* out = &result.values[(y - reach + row) * result.width + x - reach];
                // The lower limit is what is already there, so overlapping discs keep the greatest
                // value and never darken a pixel.
                for (int i = 0; i < span; ++i) out[i] = std::clamp<int>(*pixel + disc[row * span + i], out[i], 255);
            }
        }
    }
    return result;
}

Pixels whitePixels(const Coverage& coverage) {
    Pixels pixels{.width = coverage.width, .height = coverage.height};
    pixels.bytes.reserve(4 * coverage.values.size());
    // The same value in all four channels is white premultiplied by its coverage.
    for (const std::uint8_t value : coverage.values) pixels.bytes.insert(pixels.bytes.end(), 4, value);
    return pixels;
}

}  // namespace

std::size_t GlyphAtlas::Hash::operator()(const Key& key) const {
    constexpr std::size_t kPrime = 1000003;
    // The outline counts in sixteenths, so 0.5 adds 8. Closer outlines may share a hash, but Key's
    // equality still tells them apart.
    const std::size_t shape = (key.character * kPrime + key.pixelSize) * kPrime + static_cast<int>(key.outline * 16);
    return shape ^ std::hash<Font*>()(key.font);
}

const SpriteFrame& GlyphAtlas::glyph(const Key& key) {
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    const Coverage ink = key.font->rasterise(key.character, key.pixelSize);
    SpriteFrame frame;
    // The border keeps filtering from reaching a neighbour.
    if (!ink.values.empty()) frame = store(padded(key.outline > 0 ? grown(ink, key.outline) : ink, 1));
    // Stored only now, because store may have emptied the map. Empty frames are kept too, so a
    // space is not rasterised at every request.
    return glyphs_[key] = std::move(frame);
}

SpriteFrame GlyphAtlas::store(const Coverage& coverage) {
    // Measured against the first side, so whatever passes fits any texture that startAfresh makes.
    if (coverage.width > kFirstSide || coverage.height > kFirstSide) return {};
    if (x_ + coverage.width > side_) {
        x_ = 0;
        y_ += std::exchange(rowHeight_, 0);
    }
    // side_ is 0 before the first glyph, so this also creates the first texture.
    if (y_ + coverage.height > side_) startAfresh();

    const Pixels pixels = whitePixels(coverage);
    texture_->storage().overwrite(x_, y_, pixels);
    // `bounds` starts at the lower edge: a top of 15 and a height of 20 put it at -5.
    SpriteFrame frame{.texture = texture_,
                      .size = pixels.size(),
                      .bounds = Rect::of({coverage.left, coverage.top - coverage.height}, pixels.size()),
                      .pixels = Rect::of({x_, y_}, pixels.size())};
    x_ += coverage.width;
    rowHeight_ = std::max(rowHeight_, coverage.height);
    return frame;
}

// A new texture, since quads that wait to be drawn still refer to the old one.
void GlyphAtlas::startAfresh() {
    glyphs_.clear();
    // Goes from 0 to 1024, then to 2048, and stays there.
    side_ = std::clamp(2 * side_, kFirstSide, kLargestSide);
    texture_ = makeTexture({.width = side_, .height = side_, .bytes = std::vector<std::uint8_t>(4 * side_ * side_)});
    x_ = y_ = rowHeight_ = 0;
}

}  // namespace engine

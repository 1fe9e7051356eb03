// Gathers quads of one texture and draws them with the cheapest shader and blending that serve them all.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/gfx/Paint.h"
#include "engine/gfx/Texture.h"

namespace engine {

struct Corner {
    Vec2 position;  // in window points
    Vec2 texel;     // from 0 to 1
};
// Corners in order around the edge.
using Quad = std::array<Corner, 4>;

// The pixels that the quads handed to the graphics context cover, clipped to the box in force: what the pixel code
// pays for. Totals since the renderer began.
struct DrawnPixels {
    double all = 0;
    double blended = 0;
};

class Batch {
public:
    Batch();
    Batch(const Batch&) = delete;
    ~Batch();

    void setDesignSize(Size size, Vec2 pixelsPerPoint) {
        toDevice_ = 2.0f / size.toVec();
        pixelArea_ = pixelsPerPoint.x * pixelsPerPoint.y;
    }
    // The box in window points that the scissor confines drawing to, for the count of pixels.
    void setClip(const Rect& box) {
        flush();
        clip_ = box;
    }
    const DrawnPixels& drawnPixels() const { return drawn_; }
    // While set, only the pixels whose alpha is above the threshold are drawn.
    void setCutout(std::optional<float> threshold);
    bool isCuttingOut() const { return cutout_.has_value(); }

    // A null texture is plain white.
    void add(const Ref<Texture>& texture, const Quad& quad, const Paint& paint);
    void flush();

private:
    struct Vertex {
        Vec2 position;
        Vec2 texel;
        Color color;  // premultiplied
        Vec2 chroma;  // the cosine and sine of the hue's turn; both 0 for grey
    };
    enum Feature { kTextured = 1, kRecoloured = 2, kCutout = 4, kFeatureSets = 8 };

    static unsigned buildProgram(int features);

    std::array<unsigned, kFeatureSets> programs_{};
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
    Ref<Texture> texture_;
    std::optional<float> cutout_;
    Vec2 toDevice_{1, 1};
    float pixelArea_ = 1;  // of a square point
    Rect clip_;
    double pending_ = 0;  // the pixels of the quads not yet drawn
    DrawnPixels drawn_;
    bool recoloured_ = false;
    bool blended_ = false;
};

}  // namespace engine

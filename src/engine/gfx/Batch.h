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
    double nearest = 0;  // sampled from the nearest texel
};

// Whether every pixel of an upright quad takes its colour from the centre of a texel, one texel to a pixel: there,
// sampling the nearest texel gives exactly what filtering gives. The texture has that many texels, and the window
// that many pixels to a point; the window's first pixel lies on a whole pixel of the surface.
bool texelsMeetPixels(const Quad& quad, Vec2 textureTexels, Vec2 pixelsPerPoint);

class Batch {
public:
    // On, a batch whose every quad meets the texture's texels one to one samples the nearest texel, which costs a
    // software renderer much less than filtering and shows the same. Off, every texture is filtered.
    static void setSamplesNearest(bool on);

    Batch();
    Batch(const Batch&) = delete;
    ~Batch();

    void setDesignSize(Size size, Vec2 pixelsPerPoint) {
        toDevice_ = 2.0f / size.toVec();
        pixelArea_ = pixelsPerPoint.x * pixelsPerPoint.y;
        pixelsPerPoint_ = pixelsPerPoint;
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
    Vec2 pixelsPerPoint_{1, 1};
    Rect clip_;
    double pending_ = 0;  // the pixels of the quads not yet drawn
    DrawnPixels drawn_;
    bool recoloured_ = false;
    bool blended_ = false;
    bool nearest_ = false;  // every quad meets the texture's texels
};

}  // namespace engine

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

class Batch {
public:
    Batch();
    Batch(const Batch&) = delete;
    ~Batch();

    void setDesignSize(Size size) { toDevice_ = 2.0f / size.toVec(); }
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
    bool recoloured_ = false;
    bool blended_ = false;
};

}  // namespace engine

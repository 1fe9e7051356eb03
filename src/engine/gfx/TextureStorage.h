// Where a texture's pixels are: in main memory until there is a graphics context, then in graphics memory only.
#pragma once

#include "engine/gfx/Pixels.h"

namespace engine {

struct Texture::Storage {
    explicit Storage(Pixels pixels);
    Storage(const Storage&) = delete;
    ~Storage();

    // The renderer reports the span of its context. What was uploaded ends with it.
    static void contextBegan();
    static void contextEnded();

    bool isOpaque() const { return pixels_.opaque; }
    PixelFormat format() const { return pixels_.format; }
    // Both need the context. Sampling the nearest texel gives what filtering would wherever every pixel's centre
    // falls on a texel's centre, and costs a software renderer much less.
    void bind(bool nearest = false);
    void overwrite(int x, int y, const Pixels& patch);

private:
    void sampleNearest(bool nearest);

    Pixels pixels_;
    unsigned name_ = 0;
    unsigned context_ = 0;  // the one that `name_` belongs to
    bool nearest_ = false;  // as the texture samples now
};

Ref<Texture> makeTexture(Pixels pixels);

}  // namespace engine

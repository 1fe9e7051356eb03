// Pictures in graphics memory, and the cache that shares them by path.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

namespace engine {

enum class PixelFormat { Rgba8888, Rgba4444 };

// Usable without a graphics context: it then only knows its size.
class Texture {
public:
    struct Storage;  // the renderer's side

    Texture(Size pixelSize, std::unique_ptr<Storage> storage);
    ~Texture();

    Size pixelSize() const { return pixelSize_; }
    Storage& storage() const { return *storage_; }

private:
    Size pixelSize_;
    std::unique_ptr<Storage> storage_;
};

class TextureCache {
public:
    TextureCache();
    ~TextureCache();

    // Null, and logged, when the file is missing or is no picture.
    Ref<Texture> load(const std::string& path);
    // Decodes on another thread, in the default format of this moment. `done` runs on the game thread, with null on
    // failure, a fixed number of steps later whatever the machine's speed, so that runs repeat exactly.
    Subscription loadAsync(const std::string& path, std::function<void(Ref<Texture>)> done);
    // Starts decoding, each on a thread of its own, the pictures that are not cached yet. A later `load` of one waits
    // for it instead of decoding it again, so a screen that names its pictures first gets them all in the time of the
    // slowest. One that is never loaded is dropped at the next purge.
    void prefetch(const std::vector<std::string>& paths);

    PixelFormat defaultFormat() const { return defaultFormat_; }
    void setDefaultFormat(PixelFormat format) { defaultFormat_ = format; }

    // Drops the textures that only the cache holds.
    void purgeUnused();
    void clear();

private:
    struct State;
    std::unique_ptr<State> state_;
    PixelFormat defaultFormat_ = PixelFormat::Rgba8888;
};

TextureCache& textures();

}  // namespace engine

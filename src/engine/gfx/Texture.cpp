/*
 * Shares textures by path and lets their pictures be decoded away from the game thread. A load
 * tries the cache, then a prefetch of the same format, and reads the file itself only when both
 * fail. The other threads are given just a path and a format and hand back pixels through a
 * future; textures are made, and the maps changed, by the caller or the scheduled callback. The
 * maps have no lock, so calls must stay on one thread.
 */
#include "engine/gfx/Texture.h"

#include <future>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/gfx/TextureStorage.h"

namespace engine {
namespace {

// Long enough for most pictures to be decoded; the game thread waits for one that is not.
constexpr float kAsyncLoadSeconds = 4 * kStepSeconds;

// Remembers the format it was started with, as the default may change before the picture is
// loaded.
struct Prefetch {
    PixelFormat format;
    std::future<std::optional<Pixels>> decoded;
};

// Holds either a texture that was cached at the time of the request or a decode in progress, not
// both.
struct PendingLoad {
    Ref<Texture> cached;  // held so that a purge meanwhile does not drop it
    std::future<std::optional<Pixels>> decoded;
};

}  // namespace

Texture::Texture(Size pixelSize, std::unique_ptr<Storage> storage)
    : pixelSize_(pixelSize), storage_(std::move(storage)) {}

Texture::~Texture() = default;

struct TextureCache::State {
    Ref<Texture> find(const std::string& path) const {
        const auto found = byPath.find(path);
        return found == byPath.end() ? nullptr : found->second;
    }

    Ref<Texture> add(const std::string& path, std::optional<Pixels> pixels) {
        // A failure leaves no entry behind, so a later load tries the file again.
        if (!pixels) {
            logMissing("picture", path);
            return nullptr;
        }
        return byPath[path] = makeTexture(std::move(*pixels));
    }

    // The prefetched pixels of a picture, if they are of the format wanted.
    std::optional<std::optional<Pixels>> takePrefetched(const std::string& path, PixelFormat format) {
        const auto found = prefetched.find(path);
        if (found == prefetched.end()) return std::nullopt;
        Prefetch prefetch = std::move(found->second);
        prefetched.erase(found);
        // Dropping the future here waits for its decode to end, as futures from `std::async` do.
        if (prefetch.format != format) return std::nullopt;
        // Waits if need be. An empty inner value means that decoding failed, which `load` reports
        // without reading the file again; an empty outer one means that there was nothing to take.
        return prefetch.decoded.get();
    }

    std::unordered_map<std::string, Ref<Texture>> byPath;
    std::unordered_map<std::string, Prefetch> prefetched;
};

TextureCache::TextureCache() : state_(std::make_unique<State>()) {}

TextureCache::~TextureCache() = default;

Ref<Texture> TextureCache::load(const std::string& path) {
    if (auto cached = state_->find(path)) return cached;
    auto prefetched = state_->takePrefetched(path, defaultFormat_);
    return state_->add(path, prefetched ? std::move(*prefetched) : readPicture(path, defaultFormat_));
}

void TextureCache::prefetch(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        if (state_->find(path) || state_->prefetched.contains(path)) continue;
        state_->prefetched.emplace(
            path,
            Prefetch{defaultFormat_, std::async(std::launch::async, readPictureOnItsOwnThread, path, defaultFormat_)});
    }
}

Subscription TextureCache::loadAsync(const std::string& path, std::function<void(Ref<Texture>)> done) {
    auto pending = std::make_shared<PendingLoad>();
    // A cached picture takes the same delay as one that must be decoded, so the timing of `done`
    // does not depend on the cache.
    pending->cached = state_->find(path);
    if (!pending->cached)
        pending->decoded = std::async(std::launch::async, readPictureOnItsOwnThread, path, defaultFormat_);

    return scheduler().after(kAsyncLoadSeconds, [this, path, pending, done = std::move(done)] {
        // Emptied, because the subscription may live on and must not keep the picture.
        PendingLoad load = std::move(*pending);
        // Looked up afresh, because a `load` may have added the picture meanwhile and a path
        // should have one texture.
        Ref<Texture> texture = state_->find(path);
        // The cache was emptied during the wait, so the texture held since the request goes back
        // in.
        if (!texture && load.cached) texture = state_->byPath[path] = load.cached;
        done(texture ? texture : state_->add(path, load.decoded.get()));
    });
}

void TextureCache::purgeUnused() {
    // This also waits for the decodes that are still running.
    state_->prefetched.clear();
    // A count of 1 is the map's own reference.
    std::erase_if(state_->byPath, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::clear() {
    state_->prefetched.clear();
    state_->byPath.clear();
}

TextureCache& textures() {
    static TextureCache instance;
    return instance;
}

}  // namespace engine

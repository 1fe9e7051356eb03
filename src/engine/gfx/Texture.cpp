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
        if (!pixels) {
            logMissing("picture", path);
            return nullptr;
        }
        return byPath[path] = makeTexture(std::move(*pixels));
    }

    std::unordered_map<std::string, Ref<Texture>> byPath;
};

TextureCache::TextureCache() : state_(std::make_unique<State>()) {}

TextureCache::~TextureCache() = default;

Ref<Texture> TextureCache::load(const std::string& path) {
    if (auto cached = state_->find(path)) return cached;
    return state_->add(path, readPicture(path, defaultFormat_));
}

Subscription TextureCache::loadAsync(const std::string& path, std::function<void(Ref<Texture>)> done) {
    auto pending = std::make_shared<PendingLoad>();
    pending->cached = state_->find(path);
    if (!pending->cached) pending->decoded = std::async(std::launch::async, readPicture, path, defaultFormat_);

    return scheduler().after(kAsyncLoadSeconds, [this, path, pending, done = std::move(done)] {
        // Emptied, because the subscription may live on and must not keep the picture.
        PendingLoad load = std::move(*pending);
        Ref<Texture> texture = state_->find(path);
        if (!texture && load.cached) texture = state_->byPath[path] = load.cached;
        done(texture ? texture : state_->add(path, load.decoded.get()));
    });
}

void TextureCache::purgeUnused() {
    std::erase_if(state_->byPath, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::clear() {
    state_->byPath.clear();
}

TextureCache& textures() {
    static TextureCache instance;
    return instance;
}

}  // namespace engine

/*
 * Keeps frames by name and hands out shared references to them. A second map records which names
 * each loaded sheet brought, so that a sheet is read again only after a purge or a clear. Purging
 * goes by reference counts, which pinning raises.
 */
#include "engine/gfx/SpriteFrame.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/gfx/Sheet.h"

namespace engine {

bool SpriteFrameCache::addSheet(const std::string& path) {
    if (wholeSheets_.contains(path)) return true;
    auto sheet = readSheet(path);
    if (!sheet) {
        logMissing("sheet", path);
        return false;
    }
    auto& names = wholeSheets_[path];
    for (auto& [name, frame] : *sheet) {
        names.push_back(name);
        // A name already present keeps its frame, so those who hold it go on sharing it.
        if (!frames_.contains(name)) frames_[name] = std::make_shared<SpriteFrame>(std::move(frame));
    }
    return true;
}

Ref<SpriteFrame> SpriteFrameCache::find(std::string_view name) const {
    const auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second;
}

Ref<SpriteFrame> SpriteFrameCache::picture(const std::string& nameOrPath) {
    if (nameOrPath.empty()) return nullptr;
    // Known frames win over files of the same name.
    if (auto frame = find(nameOrPath)) return frame;
    const auto texture = textures().load(nameOrPath);
    if (!texture) return nullptr;
    const Rect whole = Rect::of({}, texture->pixelSize());
    return frames_[nameOrPath] = std::make_shared<SpriteFrame>(SpriteFrame{texture, whole.size(), whole, whole});
}

void SpriteFrameCache::pinFramesOf(const Texture& texture) {
    for (const auto& [name, frame] : frames_) {
        // The extra reference keeps the frame from being purged until clear().
        if (frame->texture.get() == &texture) pinned_.push_back(frame);
    }
}

void SpriteFrameCache::purgeUnused() {
    // A count of 1 means that the map alone holds the frame.
    std::erase_if(frames_, [](const auto& entry) { return entry.second.use_count() == 1; });
    // Must follow the purge of frames: a sheet that lost any is forgotten, so addSheet() will
    // restore them.
    std::erase_if(wholeSheets_, [this](const auto& sheet) {
        return !std::ranges::all_of(sheet.second, [this](const auto& name) { return frames_.contains(name); });
    });
}

void SpriteFrameCache::clear() {
    frames_.clear();
    wholeSheets_.clear();
    pinned_.clear();
}

SpriteFrameCache& spriteFrames() {
    static SpriteFrameCache instance;
    return instance;
}

}  // namespace engine

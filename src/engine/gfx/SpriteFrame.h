// Named regions of packed sheets.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/Texture.h"

namespace engine {

struct SpriteFrame {
    Ref<Texture> texture;
    Size size;    // in points, with the transparent margin that packing trimmed away
    Rect bounds;  // the part of that box which has pixels, in points from its lower left
    Rect pixels;  // where those lie in the texture, in pixels from its upper left
    // Where the pixels show, in points like `bounds`: opaque parts, which hide what lies behind them, and the rest.
    // Both are empty when the whole of `bounds` may show; what they leave out is clear however the frame is drawn.
    std::vector<Rect> solid;
    std::vector<Rect> seen;
};

class SpriteFrameCache {
public:
    // Adds the frames of a ".plist" sheet; cheap when they are all there already. False, and logged, when unusable.
    bool addSheet(const std::string& path);
    bool hasSheet(const std::string& path) const { return wholeSheets_.contains(path); }

    // Null, without a word in the log, when no loaded sheet has it.
    Ref<SpriteFrame> find(std::string_view name) const;
    // A frame by name or else a whole picture by path. Null for an empty name; null and logged when there is neither.
    Ref<SpriteFrame> picture(const std::string& nameOrPath);

    // Keeps every frame of that texture through the purges.
    void pinFramesOf(const Texture& texture);
    // Drops the frames that only the cache holds.
    void purgeUnused();
    void clear();

private:
    std::map<std::string, Ref<SpriteFrame>, std::less<>> frames_;
    std::map<std::string, std::vector<std::string>> wholeSheets_;  // the frame names of each sheet that lacks none
    std::vector<Ref<SpriteFrame>> pinned_;
};

SpriteFrameCache& spriteFrames();

}  // namespace engine

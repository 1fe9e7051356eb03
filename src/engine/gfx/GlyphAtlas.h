// The glyphs drawn lately, in one texture. When it is full it starts afresh, so its memory is bounded.
#pragma once

#include <unordered_map>

#include "engine/gfx/Font.h"
#include "engine/gfx/SpriteFrame.h"

namespace engine {

class GlyphAtlas {
public:
    static constexpr int kLargestGlyph = 256;  // as a font size in pixels

    struct Key {
        Font* font = nullptr;
        char32_t character = 0;
        int pixelSize = 0;
        float outline = 0;  // in pixels; above 0 it asks for the glyph grown by that much

        bool operator==(const Key&) const = default;
    };

    // A white frame whose `bounds` are pixels from the pen on the baseline. Valid until the next call.
    const SpriteFrame& glyph(const Key& key);

private:
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };

    SpriteFrame store(const Coverage& coverage);
    void startAfresh();

    std::unordered_map<Key, SpriteFrame, Hash> glyphs_;
    Ref<Texture> texture_;
    int side_ = 0;
    // Glyphs stand in rows, and the next goes here.
    int x_ = 0;
    int y_ = 0;
    int rowHeight_ = 0;
};

}  // namespace engine

#include "engine/gfx/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/gfx/Surface.h"

namespace engine {
namespace {

constexpr const char* kDefaultFont = "fonts/default.ttf";
// The library measures in whole pixels, so it is asked at a size where that is exact enough.
constexpr int kMeasuringSize = 1000;
constexpr float kStandInAdvance = 0.5f;

using Face = std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>;

Face openFace(const std::string& file, int hinting) {
    // A static initialiser runs once, so the library is started by the first face opened.
    [[maybe_unused]] static const int started = TTF_Init();
    SDL_RWops* source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    // SDL_TRUE hands `source` over to the library, which closes it, also when opening fails. SDL
    // gives no source for an empty buffer, so an unreadable file ends as a null face.
    Face face(source ? TTF_OpenFontRW(source, SDL_TRUE, kMeasuringSize) : nullptr, TTF_CloseFont);
    if (face) TTF_SetFontHinting(face.get(), hinting);
    return face;
}

float shareOfSize(int measured) {
    return static_cast<float>(measured) / kMeasuringSize;
}

Coverage inkOf(const SDL_Surface& surface, int penX, int baseline) {
    const auto alpha = [&](int x, int y) {
        const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> surface.format->Ashift);
    };
    // The bounds start inside out, so the first inked pixel sets them all. If there is none,
    // `right` stays -1 and the result is empty.
    int left = surface.w, right = -1, top = surface.h, bottom = -1;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alpha(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < left) return {};

    // Rows count downwards but `top` counts up from the baseline: with the baseline at row 20 and
    // the first ink at row 5, it is 15.
    Coverage ink{.width = right - left + 1, .height = bottom - top + 1, .left = left - penX, .top = baseline - top};
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) ink.values.push_back(alpha(x, y));
    }
    return ink;
}

}  // namespace

// The members' order matters: `file` is built before the faces that read its bytes and destroyed
// after them.
struct Font::Faces {
    explicit Faces(std::string contents)
        : file(std::move(contents)),
          measuring(openFace(file, TTF_HINTING_NONE)),
          drawing(openFace(file, TTF_HINTING_LIGHT)) {}

    std::string file;  // the faces go on reading it
    Face measuring;
    Face drawing;
    // Matches the size that openFace sets, so that rasterise can tell when a resize is needed.
    int drawingSize = kMeasuringSize;
};

Font& Font::get(const std::string& path) {
    if (path.empty()) return get(kDefaultFont);
    static std::map<std::string, Font> fonts;
    // Map entries do not move, so the reference stays good as more fonts are added. Paths that
    // resolve to the same full path share one font.
    return fonts.try_emplace(files::fullPath(path), path).first->second;
}

Font::Font(const std::string& path) : faces_(std::make_unique<Faces>(files::read(path).value_or(""))) {
    if (!faces_->measuring || !faces_->drawing) {
        logMissing("font", path);
        faces_.reset();
        return;
    }
    const TTF_Font* face = faces_->measuring.get();
    const int above = TTF_FontAscent(face);
    // SDL_ttf gives the descent as a negative number. With an ascent of 900, a descent of -200 and
    // a line skip of 1200, the gap is 100, and the shares are 0.95 and 0.25.
    const int below = -TTF_FontDescent(face);
    const int gap = std::max(0, TTF_FontLineSkip(face) - above - below);
    ascent_ = shareOfSize(above + gap / 2);
    descent_ = shareOfSize(below + gap / 2);
}

Font::~Font() = default;

float Font::advance(char32_t character) {
    if (!faces_) return kStandInAdvance;
    const auto [entry, added] = advances_.try_emplace(character);
    if (added) {
        int advance = 0;
        TTF_GlyphMetrics32(faces_->measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        // If the library reports no metrics, the advance stays 0, and that is cached too.
        entry->second = shareOfSize(advance);
    }
    return entry->second;
}

float Font::kerning(char32_t left, char32_t right) {
    if (!faces_) return 0;
    // The left character fills the upper 32 bits, so a pair and its reverse have separate entries.
    const auto [entry, added] = kernings_.try_emplace(std::uint64_t{left} << 32 | right);
    if (added) entry->second = shareOfSize(TTF_GetFontKerningSizeGlyphs32(faces_->measuring.get(), left, right));
    return entry->second;
}

Rect Font::inkBox(char32_t character) {
    if (!faces_) return {};
    const auto [entry, added] = inkBoxes_.try_emplace(character);
    if (added) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        TTF_GlyphMetrics32(faces_->measuring.get(), character, &minX, &maxX, &minY, &maxY, nullptr);
        entry->second = {shareOfSize(minX), shareOfSize(minY), shareOfSize(maxX - minX), shareOfSize(maxY - minY)};
    }
    return entry->second;
}

Coverage Font::rasterise(char32_t character, int pixelSize) {
    if (!faces_) return {};
    TTF_Font* face = faces_->drawing.get();
    // Resizing makes the library drop its cached glyphs, so it is done only when the size differs
    // from the last one.
    if (std::exchange(faces_->drawingSize, pixelSize) != pixelSize) TTF_SetFontSize(face, pixelSize);
    const Surface surface(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}));
    if (!surface) return {};

    // The surface is a line of text, grown where the glyph reaches left of the pen or above the ascent.
    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(face, character, &minX, nullptr, nullptr, &maxY, nullptr);
    // A glyph with a minX of -3 has its pen at column 3; one with a minX of 2 has it at column 0.
    return inkOf(*surface, std::max(0, -minX), std::max(TTF_FontAscent(face), maxY));
}

}  // namespace engine

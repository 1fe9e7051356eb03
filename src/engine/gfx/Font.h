// A typeface. Its measures are shares of the font size, so text is laid out alike at every size and in every window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

// How much of each pixel a glyph covers.
struct Coverage {
    int width = 0;
    int height = 0;
    int left = 0;  // of the upper-left pixel, from the pen on the baseline
    int top = 0;
    std::vector<std::uint8_t> values;  // rows from the top
};

class Font {
public:
    // Fonts are kept for the whole run. One that is unusable is logged; it has even measures and draws nothing.
    static Font& get(const std::string& path);

    explicit Font(const std::string& path);
    ~Font();

    // How far a line reaches above and below its baseline, each with half the gap between lines.
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }
    float advance(char32_t character);
    float kerning(char32_t left, char32_t right);
    // Where the glyph's ink lies, from the pen on the baseline; empty for a space.
    Rect inkBox(char32_t character);

    // Trimmed to the ink, so empty for a space.
    Coverage rasterise(char32_t character, int pixelSize);

private:
    struct Faces;
    std::unique_ptr<Faces> faces_;  // null when unusable
    std::unordered_map<char32_t, float> advances_;
    std::unordered_map<std::uint64_t, float> kernings_;
    std::unordered_map<char32_t, Rect> inkBoxes_;
    float ascent_ = 1;
    float descent_ = 0.2f;
};

}  // namespace engine

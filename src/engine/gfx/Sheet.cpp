/*
 * Turns a property list into named frames that share one texture. The sheet's own values are
 * checked first, then the picture beside it is loaded, then each frame's pixel counts, taken from
 * the upper left, are divided by the density and flipped into points from the lower left. One
 * unusable frame refuses the whole sheet, while an unreadable outline costs that frame just its
 * outline.
 */
#include "engine/gfx/Sheet.h"

#include <array>
#include <charconv>

#include "engine/core/Files.h"
#include "engine/core/Numbers.h"
#include "engine/core/Xml.h"

namespace engine {
namespace {

// A property list's dictionary is a run of keys, each followed by its value.
std::vector<std::pair<std::string_view, XmlElement>> entriesOf(XmlElement dictionary) {
    std::vector<std::pair<std::string_view, XmlElement>> entries;
    const auto children = dictionary.children();
    // A last key without a value is ignored.
    for (std::size_t i = 0; i + 1 < children.size(); i += 2)
        entries.emplace_back(children[i].content(), children[i + 1]);
    return entries;
}

// The first of equal keys wins. A missing key gives an empty element, so callers can ask for its
// content without a check.
XmlElement valueOf(XmlElement dictionary, std::string_view key) {
    for (const auto& [name, value] : entriesOf(dictionary)) {
        if (name == key) return value;
    }
    return XmlElement();
}

// Exactly N pixel counts with commas between.
template <std::size_t N>
std::optional<std::array<float, N>> readCounts(std::string_view text) {
    const char* next = text.data();
    const char* const end = next + text.size();
    std::array<float, N> counts;
    for (std::size_t i = 0; i < N; ++i) {
        // Spaces may follow a comma but not precede it: "1, 2" is read, "1 ,2" is not.
        if (i > 0 && (next == end || *next++ != ',')) return std::nullopt;
        while (next != end && *next == ' ') ++next;
        // Unsigned, so a minus sign is an error, as is a count too large for the type.
        unsigned count = 0;
        const auto [stop, error] = std::from_chars(next, end, count);
        if (error != std::errc()) return std::nullopt;
        counts[i] = static_cast<float>(count);
        next = stop;
    }
    return next == end ? std::optional(counts) : std::nullopt;
}

// Rectangles in the trimmed pixels, from their upper left, as points of the frame's box; nothing when one of them is
// unreadable or reaches past `bounds`.
std::optional<std::vector<Rect>> readParts(std::string_view text, const Rect& bounds, float density) {
    // Spaces separate the parts, so none may stand inside one. Empty text gives an empty list, not
    // a failure.
    std::vector<Rect> parts;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(' '), text.size());
        const auto counts = readCounts<4>(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!counts) return std::nullopt;
        const auto [x, y, width, height] = *counts;
        // With bounds from 0,0 to 50,50 and density 2, the counts 10,20,30,40 give x 5, y 50 - 60
        // / 2 = 20, width 15 and height 20.
        const Rect part{bounds.x + x / density, bounds.maxY() - (y + height) / density, width / density,
                        height / density};
        // Rounding may put an edge a little past the bounds.
        constexpr float kSlack = 0.01f;
        if (part.empty() || part.minX() < bounds.minX() - kSlack || part.minY() < bounds.minY() - kSlack ||
            part.maxX() > bounds.maxX() + kSlack || part.maxY() > bounds.maxY() + kSlack) {
            return std::nullopt;
        }
        // Trims off what the slack let through.
        parts.push_back(part.intersection(bounds));
    }
    return parts;
}

std::optional<SpriteFrame> readFrame(XmlElement dictionary, const Ref<Texture>& texture, float density) {
    const auto rect = readCounts<4>(valueOf(dictionary, "rect").content());
    const auto offset = readCounts<2>(valueOf(dictionary, "offset").content());
    const auto size = readCounts<2>(valueOf(dictionary, "size").content());
    if (!rect || !offset || !size) return std::nullopt;

    const auto [x, y, width, height] = *rect;
    const auto [left, top] = *offset;
    const auto [fullWidth, fullHeight] = *size;
    // The texture must hold the whole rectangle, since texture coordinates are worked out from it.
    if (x + width > texture->pixelSize().width || y + height > texture->pixelSize().height) return std::nullopt;
    SpriteFrame frame{
        .texture = texture,
        .size = {fullWidth / density, fullHeight / density},
        .bounds = {left / density, (fullHeight - top - height) / density, width / density, height / density},
        .pixels = {x, y, width, height}};

    // An outline that cannot be read is dropped: the whole rectangle still draws the frame rightly.
    auto solid = readParts(valueOf(dictionary, "solid").content(), frame.bounds, density);
    auto seen = readParts(valueOf(dictionary, "seen").content(), frame.bounds, density);
    // Both or neither: the renderer draws just the listed parts once either list has any, so one
    // alone would leave pixels out.
    if (solid && seen) {
        frame.solid = std::move(*solid);
        frame.seen = std::move(*seen);
    }
    return frame;
}

// The picture's path, beside the sheet; empty when the sheet names none.
std::string picturePath(const std::string& sheetPath, XmlElement metadata) {
    const std::string_view picture = valueOf(metadata, "texture").content();
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the folder is empty.
    // Otherwise "a/b.plist" naming "c.png" gives "a/c.png".
    return picture.empty() ? std::string() : sheetPath.substr(0, sheetPath.rfind('/') + 1) + std::string(picture);
}

}  // namespace

std::string readSheetPicture(const std::string& path) {
    const XmlDocument document(files::read(path).value_or(""));
    return picturePath(path, valueOf(document.root().child("dict"), "metadata"));
}

std::optional<Sheet> readSheet(const std::string& path) {
    const XmlDocument document(files::read(path).value_or(""));
    const XmlElement top = document.root().child("dict");
    const XmlElement metadata = valueOf(top, "metadata");
    const XmlElement frames = valueOf(top, "frames");
    const XmlElement givenDensity = valueOf(metadata, "density");
    const float density = givenDensity ? parseFloat(givenDensity.content()) : 1;
    const std::string picture = picturePath(path, metadata);
    // Written this way round to refuse NaN too, which `density <= 0` would let pass.
    if (!frames || picture.empty() || !(density > 0)) return std::nullopt;

    const auto texture = textures().load(picture);
    if (!texture) return std::nullopt;

    Sheet sheet;
    for (const auto& [name, dictionary] : entriesOf(frames)) {
        auto frame = readFrame(dictionary, texture, density);
        if (!frame) return std::nullopt;
        sheet.emplace_back(name, std::move(*frame));
    }
    return sheet;
}

}  // namespace engine

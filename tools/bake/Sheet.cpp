#include "bake/Sheet.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <optional>

#include "bake/Element.h"
#include "bake/Files.h"

namespace bake {
namespace {

// Edge pixels are repeated into this border, so that filtering never reaches a neighbour.
constexpr int kBorder = 1;
constexpr int kWidthStep = 16;

struct Packing {
    std::vector<stbrp_rect> slots;
    int width = 0;
    int height = 0;

    // The area, with a slight preference for square pictures.
    int cost() const { return width * height + kWidthStep * std::max(width, height); }
};

std::optional<Packing> packWithin(int width, std::vector<stbrp_rect> slots) {
    stbrp_context context;
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, kLargestSide, nodes.data(), width);
    if (!stbrp_pack_rects(&context, slots.data(), static_cast<int>(slots.size()))) return std::nullopt;
    Packing packing{std::move(slots)};
    for (const stbrp_rect& slot : packing.slots) {
        packing.width = std::max(packing.width, slot.x + slot.w);
        packing.height = std::max(packing.height, slot.y + slot.h);
    }
    return packing;
}

std::optional<Packing> packTightly(const std::vector<stbrp_rect>& slots) {
    std::optional<Packing> best;
    for (int width = kWidthStep; width <= kLargestSide; width += kWidthStep) {
        auto packing = packWithin(width, slots);
        if (packing && (!best || packing->cost() < best->cost())) best = std::move(packing);
    }
    return best;
}

Element leaf(const std::string& kind, const std::string& text) {
    return {.name = kind, .children = {{.text = text}}};
}

Element dictionary(std::vector<std::pair<std::string, Element>> entries) {
    Element result{.name = "dict"};
    for (auto& [key, value] : entries) {
        result.children.push_back(leaf("key", key));
        result.children.push_back(std::move(value));
    }
    return result;
}

Element describe(const SheetFrame& frame, const stbrp_rect& slot) {
    const std::string rect =
        fmt::format("{},{},{},{}", slot.x + kBorder, slot.y + kBorder, frame.pixels.width(), frame.pixels.height());
    return dictionary({{"rect", leaf("string", rect)},
                       {"offset", leaf("string", fmt::format("{},{}", frame.offsetX, frame.offsetY))},
                       {"size", leaf("string", fmt::format("{},{}", frame.fullWidth, frame.fullHeight))}});
}

}  // namespace

void writeSheet(const std::filesystem::path& stem, const std::vector<SheetFrame>& frames, double density,
                const Place& place) {
    // Frames with the same pixels share a slot; a slot's id is the first frame that shows them.
    std::vector<stbrp_rect> slots;
    std::vector<size_t> slotOfFrame;
    for (int i = 0; i < std::ssize(frames); ++i) {
        const Bitmap& pixels = frames[i].pixels;
        const auto twin =
            std::ranges::find_if(slots, [&](const auto& slot) { return frames[slot.id].pixels == pixels; });
        slotOfFrame.push_back(twin - slots.begin());
        if (twin != slots.end()) continue;
        slots.push_back({.id = i, .w = pixels.width() + 2 * kBorder, .h = pixels.height() + 2 * kBorder});
    }
    const auto packing = packTightly(slots);
    if (!packing) throw Error(place, "the frames of this sheet do not fit {0} x {0} pixels", kLargestSide);

    Bitmap picture(packing->width, packing->height);
    for (const stbrp_rect& slot : packing->slots) {
        picture.pasteExtruded(frames[slot.id].pixels, slot.x + kBorder, slot.y + kBorder, kBorder);
    }
    picture.save(stem.string() + ".png");

    std::vector<std::pair<std::string, Element>> entries;
    for (size_t i = 0; i < frames.size(); ++i) {
        entries.emplace_back(frames[i].name, describe(frames[i], packing->slots[slotOfFrame[i]]));
    }
    const Element metadata = dictionary({{"texture", leaf("string", stem.filename().string() + ".png")},
                                         {"density", leaf("real", fmt::format("{:g}", density))}});
    const Element list{.name = "plist",
                       .attributes = {{"version", "1.0"}},
                       .children = {dictionary({{"metadata", metadata}, {"frames", dictionary(std::move(entries))}})}};
    writeFile(stem.string() + ".plist", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + list.print());
}

}  // namespace bake

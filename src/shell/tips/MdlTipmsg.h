// A column of floating tips: each pops in, pushes the older ones up and fades. A fixed pool of slots holds them.
#pragma once

#include "engine/ui/RichText.h"

namespace pelmora {

class MdlTipmsg : public engine::Node {
public:
    // Null when the capacity is below 1. An empty font name is the default font.
    static engine::Ref<MdlTipmsg> create(int capacity, const std::string& fontName, int fontSize, engine::Color color,
                                         float duration);
    // One coloured piece of a tip.
    static engine::TextRun createRichElementText(std::string text, engine::Color color);

    void pushTipMsg(std::string text);
    void pushTipMsg(engine::Ref<engine::RichText> text, bool unused = false);

    int showingCount() const { return static_cast<int>(showing_.size()); }
    // Whether a slot of the column holds the newest tip, popped in and at rest on the column's line; the older ones
    // are lifted a line for each newer tip.
    static bool isNewestAtRest(const engine::Node& slot);

private:
    struct Slot {
        engine::Ref<engine::Node> node;
        float elapsed = 0;
        float height = 0;  // where it is heading
    };

    void inittip(int capacity, float duration);
    Slot takeSlot();
    void pushOlderTipsUp();
    void _update(float dt);

    static inline engine::Color s_color;
    static inline std::string s_fontName;
    static inline int s_fontSize = 0;

    std::vector<Slot> free_;
    std::vector<Slot> showing_;  // oldest first
    float duration_ = 0;
    int lineHeight_ = 0;  // of the tallest tip so far
};

}  // namespace pelmora

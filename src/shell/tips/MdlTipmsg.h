// A column of floating tips: each pops in, pushes the older ones up and fades. A fixed pool of slots holds them.
//
// A tip is a layer above the screen: an opaque band lies under its words for as long as they show, so nothing
// beneath reads through them, and newer tips are drawn over older ones. The older tips of a burst keep a line apart
// from the newer ones even while they move, and a tip that the column would lift past the window's top goes first.
#pragma once

#include <optional>

#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

namespace pelmora {

class MdlTipmsg : public engine::Node {
public:
    // Null when the capacity is below 1. An empty font name is the default font.
    static engine::Ref<MdlTipmsg> create(int capacity, const std::string& fontName, int fontSize, engine::Color color,
                                         float duration);
    // One coloured piece of a tip.
    static engine::TextRun createRichElementText(std::string text, engine::Color color);

    bool init() override;
    void update(float dt) override;

    void pushTipMsg(std::string text);
    void pushTipMsg(engine::Ref<engine::RichText> text, bool unused = false);

    int showingCount() const { return static_cast<int>(showing_.size()); }
    // Where a tip's band hides what lies beneath it, in window points: the whole band but its fading ends. None for
    // any other node.
    static std::optional<engine::Rect> bandCoverOf(const engine::Node& node);

private:
    // Where a slot is going: from a place to a height above the column's line, in so many seconds.
    struct Move {
        float from = 0;
        float to = 0;
        float seconds = 0;
        float elapsed = 0;
    };
    struct Slot {
        engine::Ref<engine::Node> node;
        engine::Image* band = nullptr;  // a child of the node
        float elapsed = 0;              // since the tip was pushed
        bool seen = false;              // on the screen: a step has passed since its push
        Move move;
    };

    void inittip(int capacity, float duration);
    Slot takeSlot();
    void pushOlderTipsUp();
    void leave(Slot& slot, float fadeSeconds);
    void giveWay(Slot& leaving);
    float roomAbove() const;
    void _update(float dt);

    static inline engine::Color s_color;
    static inline std::string s_fontName;
    static inline int s_fontSize = 0;

    std::vector<Slot> free_;     // the last freed last; one that is leaving still fades and moves
    std::vector<Slot> showing_;  // oldest first
    float duration_ = 0;
    int lineHeight_ = 0;  // of the tallest tip so far
};

}  // namespace pelmora

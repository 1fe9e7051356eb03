#include "shell/tips/MdlTipmsg.h"

#include <algorithm>

#include "engine/ui/Image.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr int kTextTag = 2;
constexpr int kMoveAction = 1;
constexpr Vec2 kEntrance{0, -120};
constexpr const char* kTimer = "MdlTipmsg::_update";
constexpr float kRounding = 1e-3f;
// The band behind a tip's words: the kit's strip, which fades at both ends, a little wider and taller than the words.
constexpr const char* kBandImage = "ui_strip.png";
constexpr float kBandOverhang = 48;
constexpr float kBandPadding = 5;
constexpr int kBandOpacity = 235;

// So that a tip reads on bright sky and on a busy panel alike. A child of the text, it fades and goes with it.
void addBand(RichText& text) {
    const Size words = text.size();
    auto band = make<Image>(kBandImage);
    band->setSize({words.width + 2 * kBandOverhang, words.height + 2 * kBandPadding});
    band->setPosition(words.centre());
    band->setOpacity(kBandOpacity);
    band->setZ(-1);
    text.addChild(band);
}

}  // namespace

Ref<MdlTipmsg> MdlTipmsg::create(int capacity, const std::string& fontName, int fontSize, Color color, float duration) {
    if (capacity < 1) return nullptr;
    s_color = color;
    s_fontName = fontName;
    s_fontSize = fontSize;
    auto column = make<MdlTipmsg>();
    column->inittip(capacity, duration);
    return column;
}

void MdlTipmsg::inittip(int capacity, float duration) {
    duration_ = duration;
    for (int index = 0; index < capacity; ++index) {
        free_.push_back({make<Node>()});
        free_.back().node->setTag(index);
    }
}

TextRun MdlTipmsg::createRichElementText(std::string text, Color color) {
    return {std::move(text),
            {.font = s_fontName, .fontSize = static_cast<float>(s_fontSize), .color = color, .outline = 1}};
}

void MdlTipmsg::pushTipMsg(std::string text) {
    pushTipMsg(make<RichText>(std::vector{createRichElementText(std::move(text), s_color)}));
}

void MdlTipmsg::pushTipMsg(Ref<RichText> text, bool) {
    if (!text) return;
    const Slot slot = takeSlot();
    Node& node = *slot.node;
    node.stopAllActions();
    node.removeChild(kTextTag);
    text->setTag(kTextTag);
    text->setOpacity(255);
    addBand(*text);
    node.addChild(text);
    lineHeight_ = std::max(lineHeight_, static_cast<int>(text->size().height));
    pushOlderTipsUp();

    if (!node.parent()) addChild(slot.node);
    showing_.push_back(slot);
    node.setPosition(kEntrance);
    node.setScale(0.3f);
    node.run(act::moveTo(0.2f, {0, 0}), kMoveAction);
    node.run(act::sequence(act::scaleTo(0.15f, 1.3f), act::delay(0.05f), act::scaleTo(0.1f, 1)));
    if (!hasTimer(kTimer)) every(kTimer, 0.05f, [this](float dt) { _update(dt); });
}

MdlTipmsg::Slot MdlTipmsg::takeSlot() {
    std::vector<Slot>& source = free_.empty() ? showing_ : free_;
    const auto taken = free_.empty() ? source.begin() : source.end() - 1;
    Slot fresh{taken->node};
    source.erase(taken);
    return fresh;
}

// From where each is heading rather than from where it is, so that tips pushed together do not overlap.
void MdlTipmsg::pushOlderTipsUp() {
    for (Slot& slot : showing_) {
        slot.height += static_cast<float>(lineHeight_ + s_fontSize);
        slot.node->stopAction(kMoveAction);
        slot.node->run(act::moveTo(0.3f, {0, slot.height}), kMoveAction);
    }
}

bool MdlTipmsg::isNewestAtRest(const Node& slot) {
    return slot.position() == Vec2{0, 0} && slot.scale() == Vec2{1, 1} && !slot.hasAction(kMoveAction);
}

void MdlTipmsg::_update(float dt) {
    for (Slot& slot : showing_) slot.elapsed += dt;
    while (!showing_.empty() && showing_.front().elapsed + kRounding >= duration_) {
        Node* text = showing_.front().node->child(kTextTag);
        if (text) text->run(act::sequence(act::fadeOut(0.3f), act::removeSelf()));
        free_.push_back(showing_.front());
        showing_.erase(showing_.begin());
    }
    if (showing_.empty()) stopTimer(kTimer);
}

}  // namespace pelmora

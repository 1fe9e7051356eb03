#include "shell/tips/MdlTipmsg.h"

#include <algorithm>

#include "engine/scene/Stage.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr int kTextTag = 2;
constexpr int kBandTag = 3;
constexpr float kEntrance = -120;
constexpr float kEntranceSeconds = 0.2f;
constexpr float kLiftSeconds = 0.3f;
constexpr const char* kTimer = "MdlTipmsg::_update";
constexpr float kRounding = 1e-3f;
// How long a tip's words fade when it expires, and when it leaves early at the window's top; its band fades after
// them.
constexpr float kFadeSeconds = 0.3f;
constexpr float kLeaveSeconds = 0.1f;
constexpr float kBandFadeSeconds = 0.1f;
// The band behind a tip's words. Its ends fade over its nine-slice borders; it reaches past the words by more than
// them, so that the words lie on its opaque middle with a margin. It is as tall as the column's line, so that the
// bands of a burst close up into one surface and nothing beneath shows in slivers between them.
constexpr const char* kBandImage = "ui_tip_band.png";
constexpr float kBandEnds = 32;
constexpr float kBandOverhang = 48;
// Newer tips are drawn over older ones: the newest stands alone on the upper of two levels.
constexpr int kOlderLevel = 0;
constexpr int kNewestLevel = 1;

void fitBand(Image& band, const RichText& text, float lineHeight) {
    const Rect words = text.box();
    band.stopAllActions();
    band.setVisible(true);
    band.setOpacity(255);
    band.setSize({words.width + 2 * kBandOverhang, std::max(words.height, lineHeight)});
    band.setPosition(words.centre());
}

// Where a tip's words put ink, in window points.
Rect inkOf(const Node& text) {
    const auto* rich = dynamic_cast<const RichText*>(&text);
    return text.toWorldTransform().apply(rich ? rich->inkBox() : Rect::of({}, text.size()));
}

float placeOf(float from, float to, float seconds, float elapsed) {
    return elapsed >= seconds ? to : from + (to - from) * elapsed / seconds;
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

bool MdlTipmsg::init() {
    setUpdating(true);
    return true;
}

void MdlTipmsg::inittip(int capacity, float duration) {
    duration_ = duration;
    for (int index = 0; index < capacity; ++index) {
        Slot slot{make<Node>()};
        slot.node->setTag(index);
        auto band = make<Image>(kBandImage);
        band->setSlice({kBandEnds, 0, kBandEnds, 0});
        band->setTag(kBandTag);
        band->setVisible(false);
        slot.node->addChild(band, -1);
        slot.band = band.get();
        free_.push_back(slot);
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
    Slot slot = takeSlot();
    Node& node = *slot.node;
    node.stopAllActions();
    node.removeChild(kTextTag);
    text->setTag(kTextTag);
    text->setOpacity(255);
    node.addChild(text);
    lineHeight_ = std::max(lineHeight_, static_cast<int>(text->size().height));
    fitBand(*slot.band, *text, static_cast<float>(lineHeight_ + s_fontSize));
    pushOlderTipsUp();

    if (!showing_.empty()) showing_.back().node->setZ(kOlderLevel);
    node.setZ(kNewestLevel);
    if (!node.parent()) addChild(slot.node);
    node.setPosition({0, kEntrance});
    slot.move = {kEntrance, 0, kEntranceSeconds};
    slot.elapsed = 0;
    slot.seen = false;
    showing_.push_back(slot);
    node.setScale(0.3f);
    node.run(act::sequence(act::scaleTo(0.15f, 1.3f), act::delay(0.05f), act::scaleTo(0.1f, 1)));
    if (!hasTimer(kTimer)) every(kTimer, 0.05f, [this](float dt) { _update(dt); });
}

MdlTipmsg::Slot MdlTipmsg::takeSlot() {
    std::vector<Slot>& source = free_.empty() ? showing_ : free_;
    const auto taken = free_.empty() ? source.begin() : source.end() - 1;
    Slot slot = *taken;
    source.erase(taken);
    return slot;
}

// Each goes up a line from where it is heading, so that tips pushed together stand a line apart. One whose band
// would then pass the window's top leaves where it was heading instead; being the oldest, those are the first.
void MdlTipmsg::pushOlderTipsUp() {
    const float step = static_cast<float>(lineHeight_ + s_fontSize);
    const float room = roomAbove();
    std::size_t leaving = 0;
    for (Slot& slot : showing_) {
        const float height = slot.move.to + step;
        if (height + slot.band->size().height / 2 > room) {
            ++leaving;
            continue;
        }
        slot.move = {slot.node->position().y, height, kLiftSeconds};
    }
    for (std::size_t index = 0; index < leaving; ++index) leave(showing_[index], kLeaveSeconds);
    showing_.erase(showing_.begin(), showing_.begin() + static_cast<std::ptrdiff_t>(leaving));
}

// Its words fade with its band still whole beneath them; then the band fades. It goes on to where it was heading,
// from where it stands. A tip that was never drawn goes at once. The caller takes it out of the showing list.
void MdlTipmsg::leave(Slot& slot, float fadeSeconds) {
    Move& move = slot.move;
    move = {slot.node->position().y, move.to, move.seconds - move.elapsed};
    if (!slot.seen) {
        slot.node->removeChild(kTextTag);
        slot.band->setVisible(false);
    } else {
        if (Node* text = slot.node->child(kTextTag)) {
            text->run(act::sequence(act::fadeOut(fadeSeconds), act::removeSelf()));
        }
        slot.band->run(act::sequence(act::delay(fadeSeconds), act::fadeOut(kBandFadeSeconds), act::hide()));
    }
    free_.push_back(slot);
}

// Where a showing tip's words would reach the fading words of one that leaves, those go at once.
void MdlTipmsg::giveWay(Slot& leaving) {
    Node* text = leaving.node->child(kTextTag);
    if (!text) return;
    const Rect words = inkOf(*text);
    const bool reached = std::ranges::any_of(showing_, [&](const Slot& slot) {
        const Node* other = slot.node->child(kTextTag);
        return other && inkOf(*other).intersects(words);
    });
    if (!reached) return;
    text->removeFromParent();
    leaving.band->stopAllActions();
    leaving.band->run(act::sequence(act::fadeOut(kBandFadeSeconds), act::hide()));
}

float MdlTipmsg::roomAbove() const {
    return windowSize().height - toWorld({0, 0}).y;
}

// Each slot follows its own path; then each older tip is held a line above the one pushed after it, even while
// the newer one is still rising into place.
void MdlTipmsg::update(float dt) {
    const auto follow = [dt](Slot& slot) {
        Move& move = slot.move;
        if (move.elapsed >= move.seconds) return;
        move.elapsed = std::min(move.seconds, move.elapsed + dt);
        slot.node->setY(placeOf(move.from, move.to, move.seconds, move.elapsed));
    };
    std::ranges::for_each(free_, follow);
    std::ranges::for_each(showing_, follow);
    for (std::size_t newer = showing_.size(); newer-- > 1;) {
        const Slot& above = showing_[newer - 1];
        const Slot& below = showing_[newer];
        const float lowest = below.node->position().y + above.move.to - below.move.to;
        if (above.node->position().y < lowest) above.node->setY(lowest);
    }
    for (Slot& slot : showing_) slot.seen = true;
    for (Slot& slot : free_) giveWay(slot);
}

std::optional<Rect> MdlTipmsg::bandCoverOf(const Node& node) {
    if (node.tag() != kBandTag || !dynamic_cast<const Image*>(&node) || !node.parent() ||
        !dynamic_cast<const MdlTipmsg*>(node.parent()->parent())) {
        return std::nullopt;
    }
    const Size size = node.size();
    return node.toWorldTransform().apply(Rect{kBandEnds, 0, size.width - 2 * kBandEnds, size.height});
}

void MdlTipmsg::_update(float dt) {
    for (Slot& slot : showing_) slot.elapsed += dt;
    while (!showing_.empty() && showing_.front().elapsed + kRounding >= duration_) {
        leave(showing_.front(), kFadeSeconds);
        showing_.erase(showing_.begin());
    }
    if (showing_.empty()) stopTimer(kTimer);
}

}  // namespace pelmora

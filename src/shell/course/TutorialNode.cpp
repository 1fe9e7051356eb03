/*
 * Draws the course's overlay and decides which touches get past it. A node to press gets a hole in
 * the mask, a pulsing ring and a moving hand, and without one the plain mask covers everything.
 * The node is held weakly and looked up again on each frame and touch, so it may vanish at any
 * time. Taps on it, or on the skip label, go to the touch action as a name.
 */
#include "shell/course/TutorialNode.h"

#include "config/tables/LanguageConfig.h"
#include "config/tables/ResourcesConfig.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Label.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr Color kMaskColor{0, 0, 0, 160};
constexpr int kClippingZ = 10;
constexpr int kMarkerZ = 11;
constexpr int kPlainMaskZ = 1000;
constexpr int kSkipZ = 10001;
constexpr float kSkipFontSize = 30;
constexpr float kMarkerDelay = 0.8f;

void pulse(Node& ring) {
    // The ring is reused for one node after another, so the old loop must stop before a new one
    // starts. Each round grows it to 0.6 in half a second and drops it back to 0 at once.
    ring.stopAllActions();
    ring.setScale(0);
    ring.run(act::forever(act::sequence(act::scaleTo(0.5f, 0.6f), act::scaleTo(0, 0))));
}

}  // namespace

Ref<Node> TutorialNode::createTipAni() {
    auto holder = make<Node>();
    pulse(holder->add<Sprite>(resource("cpp_tutorial_touch")));
    return holder;
}

bool TutorialNode::init() {
    clipping_ = &add<ClippingNode>();
    clipping_->setZ(kClippingZ);
    // Inverted, the clipping draws the dark layer everywhere but on the stencil node, which makes
    // the hole.
    clipping_->setInverted(true);
    clipping_->setAlphaThreshold(0);
    clipping_->add<ColorLayer>(kMaskColor);

    plainMask_ = &add<ColorLayer>(kMaskColor);
    plainMask_->setZ(kPlainMaskZ);
    plainMask_->setVisible(false);

    marker_ = &add();
    marker_->setName("courseMarker");
    marker_->setZ(kMarkerZ);
    ring_ = &marker_->add<Sprite>(resource("cpp_tutorial_touch"));
    hand_ = &marker_->add<Sprite>(resource("cpp_tutorial_hand"));
    hand_->setAnchor({0.1f, 0.9f});

    Label& skip = add<Label>(word("skip"), kSkipFontSize);
    skipLabel_ = &skip;
    skip.setName("skip");
    skip.setOutline(kBlack, 3);
    // Above both masks, so the label stays bright while the screen is dimmed.
    skip.setZ(kSkipZ);
    // Top left corner, 30 from the side and 20 from the top. A label of 100 by 40 in a window 640
    // high sits at (80, 600).
    skip.setPosition({skip.size().width / 2 + 30, windowSize().height - skip.size().height / 2 - 20});
    skip.setVisible(false);
    skip.run(act::forever(act::sequence(act::scaleTo(0.5f, 1), act::scaleTo(0.3f, 0.9f))));

    setUpdating(true);
    return true;
}

Node* TutorialNode::target() const {
    const auto node = target_.lock();
    return node && node->isRunning() ? node.get() : nullptr;
}

void TutorialNode::update(float) {
    // Set every frame, so the hand follows a node that moves.
    if (const Node* node = target()) return marker_->setPosition(toLocal(node->worldBox().centre()));

    // With nothing left to press, a mask would only lock the player out.
    clipping_->setVisible(false);
    marker_->stopAllActions();
    marker_->setVisible(false);
}

void TutorialNode::setStencilNode(Node* node, bool showSkip) {
    // A node without a parent counts as none and gets the plain mask.
    const bool hasHole = node && node->parent();
    skipLabel_->setVisible(showSkip);
    plainMask_->setVisible(!hasHole);
    clipping_->setVisible(hasHole);
    clipping_->setStencil(hasHole ? refTo(node) : nullptr);
    // Also cancels a delayed show still pending from the node before.
    marker_->stopAllActions();
    marker_->setVisible(false);

    if (hasHole) {
        pointAt(*node);
        marker_->run(act::sequence(act::delay(kMarkerDelay), act::show()));
    } else {
        stopListeningToTouches();
        target_.reset();
    }
}

void TutorialNode::setAniNode(Node& node) {
    plainMask_->setVisible(false);
    clipping_->setVisible(false);
    marker_->setVisible(true);
    pointAt(node);
}

void TutorialNode::pointAt(Node& node) {
    target_ = refTo(&node);
    marker_->setPosition(toLocal(node.worldBox().centre()));
    pulse(*ring_);
    hand_->stopAllActions();
    hand_->setPosition({0, 0});
    hand_->run(act::forever(act::sequence(act::moveTo(0.2f, {15, -15}), act::moveTo(0.3f, {0, 0}))));

    // One listener serves all nodes, since its handlers look up the target at each touch.
    if (touchListener()) return;
    listenToTouches({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                     .ended = [this](const Touch& touch) { onTouchEnded(touch); }});
}

void TutorialNode::setTouchAction(std::function<void(const std::string&)> action, bool once) {
    touchAction_ = std::move(action);
    clearAfterOneTouch_ = once;
}

bool TutorialNode::onTouchBegan(const Touch& touch) {
    const Node* node = target();
    beganOnTarget_ = node && node->worldBox().contains(touch.location);
    // Decided per touch: one on the node passes through to it, one beside it is swallowed, and
    // without a node nothing is. The touch is claimed in each case, so that onTouchEnded still
    // hears of a tap on the skip label.
    touchListener()->swallows = node && !beganOnTarget_;
    return true;
}

void TutorialNode::onTouchEnded(const Touch& touch) {
    if (skipLabel_->visible() && skipLabel_->containsWorldPoint(touch.location)) return report(kSkipAction);

    // A pressed button has shrunk, so it is measured by where the finger came down too.
    const Node* node = target();
    // A finger that comes down elsewhere and slides onto the node does not count.
    if (!node || !beganOnTarget_) return;
    const Rect box = node->worldBox();
    if (box.contains(touch.location) || touch.location == touch.start) report(node->name());
}

void TutorialNode::report(const std::string& name) {
    // Called through a copy, because the action may replace touchAction_ while it runs. Clearing
    // comes before the call, so a new action set from inside it survives.
    const auto action = touchAction_;
    if (clearAfterOneTouch_) touchAction_ = nullptr;
    if (action) action(name);
}

}  // namespace pelmora

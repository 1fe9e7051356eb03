// The newbie course's overlay: a dark mask with a hole over what the player must press, a pointing hand, and a label
// that skips the course.
#pragma once

#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"

namespace pelmora {

class TutorialNode : public engine::Sprite {
public:
    // What the touch action is given in place of a node's name when the skip label was tapped.
    static constexpr const char* kSkipAction = "TiroCourse_skip";

    static engine::Ref<TutorialNode> create() { return engine::make<TutorialNode>(); }
    // A ring that pulses for ever around the node's position.
    static engine::Ref<engine::Node> createTipAni();

    bool init() override;
    void update(float dt) override;

    // Dims everything but the node, and lets only touches on it through. Null dims the whole screen and takes none.
    void setStencilNode(engine::Node* node, bool showSkip);
    // The same without the mask.
    void setAniNode(engine::Node& node);
    // Hears of a tap on the node, by its name.
    void setTouchAction(std::function<void(const std::string&)> action, bool once);

    // Null when there is none, or it has left the scene.
    engine::Node* target() const;

private:
    void pointAt(engine::Node& node);
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    void report(const std::string& name);

    engine::Node* plainMask_ = nullptr;
    engine::ClippingNode* clipping_ = nullptr;
    engine::Node* marker_ = nullptr;
    engine::Node* ring_ = nullptr;
    engine::Node* hand_ = nullptr;
    engine::Node* skipLabel_ = nullptr;
    engine::Weak<engine::Node> target_;
    std::function<void(const std::string&)> touchAction_;
    bool clearAfterOneTouch_ = false;
    bool beganOnTarget_ = false;
};

}  // namespace pelmora

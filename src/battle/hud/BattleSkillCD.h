// The cooldown dial on a skill button, which keeps the button disabled until the skill is ready.
#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Button;
class Image;
class Label;
class RadialProgress;
}  // namespace engine

namespace pelmora {

class BattleSkillCD : public engine::Node {
public:
    static engine::Ref<BattleSkillCD> create() { return engine::make<BattleSkillCD>(); }

    // Adds the dial to the button.
    void setButton(engine::Button& button);
    // In seconds.
    void setCD(float left, float total);
    // The newbie course may keep a ready button disabled.
    void setAllowed(bool allowed);

private:
    engine::Button* button_ = nullptr;
    engine::RadialProgress* shade_ = nullptr;
    engine::Label* seconds_ = nullptr;
    engine::Image* plate_ = nullptr;
    bool cooling_ = false;
    bool allowed_ = true;
};

}  // namespace pelmora

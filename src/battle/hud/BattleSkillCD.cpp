#include "battle/hud/BattleSkillCD.h"

#include <fmt/format.h>

#include "config/tables/ResourcesConfig.h"
#include "engine/scene/RadialProgress.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace pelmora {

void BattleSkillCD::setButton(Button& button) {
    button_ = &button;
    button.addChild(refTo(this));

    shade_ = &button.parent()->add<RadialProgress>(resource("cpp_spriteframe_battle_attack_bg_gray"));
    shade_->setZ(1);
    shade_->setScale({-0.8f, 0.8f});
    shade_->setOpacity(180);
    shade_->setPosition(button.position());

    seconds_ = &add<Label>("0.0", 22.0f);
    seconds_->setOutline(kBlack, 1);
    seconds_->setPosition({50, 50});
    setCD(0, 1);
}

void BattleSkillCD::setCD(float left, float total) {
    cooling_ = left > 0;
    button_->setEnabled(allowed_ && !cooling_);
    // The shade is not the button's child, so it must be hidden with it.
    shade_->setVisible(cooling_ && button_->visible());
    shade_->setPercent(cooling_ && total > 0 ? left * 100 / total : 0);
    seconds_->setText(cooling_ ? fmt::format("{:.1f}", left) : "");
}

void BattleSkillCD::setAllowed(bool allowed) {
    allowed_ = allowed;
    button_->setEnabled(allowed_ && !cooling_);
}

}  // namespace pelmora

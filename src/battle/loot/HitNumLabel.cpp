#include "battle/loot/HitNumLabel.h"

#include "battle/BattleUtil.h"
#include "config/tables/ResourcesConfig.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Digits.h"

using namespace engine;

namespace pelmora {

bool HitNumLabel::init() {
    digits_ = &addNumberDigits(*this, resource("cpp_num"));
    critSign_ = &addNumberSign(*this, resource("cpp_spriteframe_num_addCrit"));
    minusSign_ = &addNumberSign(*this, resource("cpp_spriteframe_num_addSub"));
    return true;
}

void HitNumLabel::showLabel(Vec2 position, int value, bool crit, std::function<void()> finished) {
    setPosition(position);
    setScale(1);
    critSign_->setVisible(crit);
    minusSign_->setVisible(!crit);
    digits_->setText(std::to_string(-value));
    run(act::sequence(popAndDrift(), act::call(std::move(finished))));
}

}  // namespace pelmora

// A coin shaken from the money tree. It bursts out and flies to the hero, and is only for show.
#pragma once

#include "battle/loot/DropBase.h"

namespace pelmora {

class DropSpriteMoveHero : public DropBase {
public:
    void setItem(const ItemConfig_t& item, int count, BattleSceneBase* battle);
    void update(float dt) override;

private:
    bool arrived_ = false;  // at the end of its burst
};

}  // namespace pelmora

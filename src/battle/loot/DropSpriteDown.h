// Loot that falls at a steady pace, or hangs where it is put, and is lost unless the hero catches it.
#pragma once

#include "battle/loot/DropBase.h"

namespace pelmora {

class DropSpriteDown : public DropBase {
public:
    void setItem(const ItemConfig_t& item, int count, float iconScale, float fallFactor, BattleSceneBase* battle);
    void update(float dt) override;
    void pickUP();

private:
    void showScore();

    float fallFactor_ = 1;
};

}  // namespace pelmora

// The boss's portrait and its stack of health bars. It shows itself when a boss appears or is hurt.
#pragma once

#include "engine/scene/Node.h"

namespace pelmora {

class MonsterSprite;

class BattleMonsterInfo : public engine::Node {
public:
    static engine::Ref<BattleMonsterInfo> create() { return engine::make<BattleMonsterInfo>(); }
    bool init() override;

private:
    void showBoss(const MonsterSprite& boss);
    void showBars(int health, int maximum, int barCount);

    Node* layout_ = nullptr;
};

}  // namespace pelmora

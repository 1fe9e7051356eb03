// A hero's portrait and health in the HUD. A tap on it switches to that hero.
#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Widget;
}

namespace pelmora {

class BattleSceneBase;
class RoleSprite;

class BattleRoleInfo : public engine::Node {
public:
    static engine::Ref<BattleRoleInfo> create(RoleSprite& hero, BattleSceneBase* battle);
    BattleRoleInfo(RoleSprite& hero, BattleSceneBase* battle) : hero_(hero), battle_(battle) {}
    bool init() override;

    const RoleSprite& hero() const { return hero_; }
    engine::Widget& button() const { return *button_; }

private:
    void followNotices();
    void showHealth();
    void showLock();
    void askToSwitch();

    RoleSprite& hero_;
    BattleSceneBase* battle_;
    Node* layout_ = nullptr;
    engine::Widget* button_ = nullptr;
};

}  // namespace pelmora

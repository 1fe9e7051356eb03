// The health bar over a fighter's head, with the icons of its buffs.
#pragma once

#include "battle/BattleTypes.h"
#include "battle/fighters/BuffAttr.h"
#include "engine/scene/Node.h"

namespace engine {
class LoadingBar;
}

namespace pelmora {

class BattleHPBar : public engine::Node {
public:
    static engine::Ref<BattleHPBar> create(KCampType side, int maximum);
    BattleHPBar(KCampType side, int maximum) : side_(side), maximum_(maximum) {}
    bool init() override;

    void setHP(int health);
    void setBuff(const BuffMap& buffs);

private:
    KCampType side_;
    int maximum_;
    Node* layout_ = nullptr;
    engine::LoadingBar* bar_ = nullptr;
    std::vector<Node*> shownIcons_;
    bool hiddenAtZero_ = false;
};

}  // namespace pelmora

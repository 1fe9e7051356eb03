// The loot of monsters, which sprays out and collects itself, and a stage's fixed loot, which waits to be touched.
// Once collected it flies to its counter.
#pragma once

#include "battle/loot/DropBase.h"

namespace engine {
class Label;
}

namespace pelmora {

class DropSprite : public DropBase {
public:
    void setItem(const ItemConfig_t& item, int count, BattleSceneBase* battle, bool bounce);
    void update(float dt) override;
    void pickUP();
    void stopRotate();

private:
    void showName();
    void spray();
    void bounce(float dt);
    void collect();
    void flyToCounter(float dt);
    // Hides the name where it would cover the HUD.
    void keepNameUnderHud();

    engine::Label* name_ = nullptr;
    bool pickable_ = false;
    bool atRest_ = false;
    bool bouncing_ = false;
    bool collected_ = false;
};

}  // namespace pelmora

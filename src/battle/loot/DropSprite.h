// The loot of monsters, which sprays out and collects itself, and a stage's fixed loot, which waits to be touched.
// Once collected it flies to its counter.
#pragma once

#include "battle/loot/DropBase.h"
#include "engine/ui/Label.h"

namespace pelmora {

class DropSprite : public DropBase {
public:
    void setItem(const ItemConfig_t& item, int count, BattleSceneBase* battle, bool bounce);
    void update(float dt) override;
    // The item's name above the drop, while it shows. It is drawn on the battle's layer of names, over every drop.
    const engine::Label* shownName() const { return name_ && name_->visible() ? name_.get() : nullptr; }
    const engine::Label* name() const { return name_.get(); }
    void onExit() override;
    void pickUP();
    void stopRotate();

private:
    void showName();
    void spray();
    void bounce(float dt);
    void collect();
    void flyToCounter(float dt);
    // Keeps the name over the drop and inside the window, and hides it where it would cover the HUD, or where a
    // damage number or an earlier drop's name is.
    void placeName();
    void followDrop();

    engine::Ref<engine::Label> name_;
    bool pickable_ = false;
    bool atRest_ = false;
    bool bouncing_ = false;
    bool collected_ = false;
};

}  // namespace pelmora

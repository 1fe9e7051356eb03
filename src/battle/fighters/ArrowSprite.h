// A projectile: a fighter that plays one attack with its owner's attributes and then ends, perhaps in a blast.
#pragma once

#include "battle/fighters/PersonBase.h"

namespace pelmora {

struct ArrowConfig_t;

class ArrowSprite : public PersonBase {
public:
    static engine::Ref<ArrowSprite> create() { return engine::make<ArrowSprite>(); }

    // False, and logged, when the tables lack the projectile, its body or its attack.
    bool setArrowID(int id, KCampType side, BattleSceneBase* battle, PersonBase& owner);
    // Faces it as its owner does and puts it where it starts.
    void launchFrom(const PersonBase& owner);

    void update(float dt) override;
    void updateAction(float dt) override;
    void setUnitFlipX(bool left) override;

protected:
    void burst() override;

private:
    // The values of "isFollowParent".
    enum class Flight { Free = 0, WithOwner = 1, FromWindowEdge = 2 };

    Flight flight() const;
    void fly(float dt);

    const ArrowConfig_t* config_ = nullptr;
    engine::Weak<PersonBase> owner_;
    float age_ = 0;  // frames
};

}  // namespace pelmora

// A pet, which either fights on its own or only follows the hero. Nothing can hit it.
#pragma once

#include "battle/fighters/AIPersonBase.h"

namespace pelmora {

struct PetConfig_t;

class PetSprite : public AIPersonBase {
public:
    static engine::Ref<PetSprite> create() { return engine::make<PetSprite>(); }

    // `followMode` is 0 to fight and 1 to follow. False, and logged, when the tables lack the pet or its body.
    virtual bool setMyPetID(int id, int level, BattleSceneBase* battle, int followMode);
    virtual bool setEnemyPetId(int id, int level, BattleSceneBase* battle, int followMode);
    int petId() const;

    void update(float dt) override;
    void allActionPlay(const std::string& animation, bool loop) override;

protected:
    const PersonBase* chooseTarget() const override;

private:
    bool build(int id, int level, BattleSceneBase* battle, int followMode, KCampType side);
    bool follows() const { return followMode_ == 1; }

    const PetConfig_t* config_ = nullptr;
    int followMode_ = 0;
};

}  // namespace pelmora

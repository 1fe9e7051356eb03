// A hero in battle: skills with cooldowns, rage, and the transformation that full rage buys.
#pragma once

#include <array>

#include "battle/fighters/AIPersonBase.h"

namespace pelmora {

struct MonsterConfig_t;

class RoleSprite : public AIPersonBase {
public:
    static engine::Ref<RoleSprite> create() { return engine::make<RoleSprite>(); }

    // Builds the hero from its record and its row in the save, again after its equipment has changed. False, and
    // logged, when the tables lack it.
    bool setRoleID(int heroId, BattleSceneBase* battle);
    void changeAttr();
    void changeHueColor();
    void clear() override;

    const MonsterConfig_t& config() const { return *config_; }
    int heroId() const;
    // Gives the hero its decision tree, or hands it back to the controls.
    void setAutomatic(bool automatic);

    // A locked hero is not the player's yet: its portrait offers it instead of switching to it.
    bool isLocked() const { return locked_; }
    void setLocked(bool locked) { locked_ = locked; }

    void update(float dt) override;

    bool skill(int number) override;
    bool isEnoughMagic(int skill) const override;
    bool isReadyCD(int skill) const override { return cooldown(skill) <= 0; }
    void skillSuccess(int skill) override;
    void skillEnd(int skill) override;
    float cooldown(int skill) const;

    void addAngry(int hits) override;
    int rage() const { return rage_.getInt(); }

    void hpZeroDie() override;
    // Hands the fall over to the battle, once the player has seen it.
    virtual void delayDie();
    void revive();
    // Stays true after a revive.
    bool hasDied() const { return hasDied_; }

protected:
    int lowestHealth() const override;

private:
    void readSkillLevels();
    float fullCooldown(int skill) const;
    bool hasTransformation() const;
    void updateCooldowns();
    void updateTransformation(float dt);
    void updateControls();

    const MonsterConfig_t* config_ = nullptr;
    GInt rage_;
    GInt maxRage_{1000};
    std::array<float, kJumpSkill + 1> cooldowns_{};  // seconds left, by skill number
    float transformLeft_ = 0;                        // seconds
    float transformTotal_ = 1;
    bool locked_ = false;
    bool hasDied_ = false;
};

}  // namespace pelmora

// One fighter of a battle: a physics unit with an animated body, an action state, attacks and health.
//
// Three clocks run in it. Timelines, movement steps, reactions and buffs follow the battle's slow motion; status
// effects and a transformation count real seconds; a hero's cooldowns count frames.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "battle/BattleTypes.h"
#include "battle/fighters/BuffAttr.h"
#include "battle/world/UnitNode.h"
#include "config/values/AttrMap.h"

namespace engine {
class Layout;
}

namespace pelmora {

class BattleHPBar;
struct Action_t;
struct Attack_t;
struct DropLib_t;
struct Move_t;
struct Person_t;
struct SkillLevel_t;
struct UnitConfig_t;

class PersonBase : public UnitNode {
public:
    static engine::Ref<PersonBase> create() { return engine::make<PersonBase>(); }
    PersonBase();

    // ---- The body (PersonBase.cpp)

    // Builds the body, replacing any earlier one. False, and logged, when the table lacks it.
    bool setPersonID(int personID, KUnitType kind, KCampType side, BattleSceneBase* battle);
    // Forgets attributes, buffs, status effects and skill levels.
    virtual void clear();
    void updatePerson(float dt);

    int personID() const { return personID_; }
    KUnitType kind() const { return kind_; }
    KCampType side() const { return side_; }
    bool isTransformed() const { return transformed_; }
    float runSpeed() const { return runSpeed_; }
    // The battle takes it off the map at the end of the frame; heroes stay.
    bool wantsRemoval() const { return wantsRemoval_; }
    void postNotice(std::string_view notice);

    bool facesLeft() const { return facesLeft_; }
    virtual void setUnitFlipX(bool left);
    virtual void allActionPlay(const std::string& animation, bool loop);

    // In the land layer's space. The be-hit box is that of the last `setBehitRect`.
    engine::Rect getAttackRect() const { return landRectOf(attackRectNode_); }
    const engine::Rect& getBehitRect() const { return behitRect_; }
    void setBehitRect() { behitRect_ = landRectOf(behitRectNode_); }

    bool passesThrough(const Obstacles_t& obstacle) const override;
    bool isStoppedByPlatforms() const override { return action_ != ACTION_JUMP_UP; }

    // ---- Action states (PersonBaseActions.cpp). Each change is true when it was made.

    KActionType action() const { return action_; }
    bool isActionCanChuange(KActionType next) const;
    bool changeAction(KActionType next);
    // Stands whatever the state.
    void forcedActionStandy();
    bool actionStandy();
    bool actionRun() { return enter(ACTION_RUN, "run", true); }
    bool actionJumpUp();
    bool actionJumpFly() { return enter(ACTION_JUMP_FLY, "jump_fly"); }
    bool actionJumpUpAgain();
    bool actionJumpFlyAgain() { return enter(ACTION_JUMP_FLY_AGAIN, "jump_fly_again"); }
    bool actionJumpDown() { return touchDown(ACTION_JUMP_DOWN, "jump_down"); }
    bool actionBeHit1() { return enter(ACTION_BEHIT1, "behit1"); }
    bool actionBeHit2() { return enter(ACTION_BEHIT2, "behit2"); }
    bool actionBeHitDown() { return enter(ACTION_BEHIT_DOWN, "behit_down"); }
    bool actionBeHitFly() { return enter(ACTION_BEHIT_FLY, "behit_fly"); }
    bool actionDown() { return touchDown(ACTION_DOWN, "down"); }
    bool actionGetUp() { return enter(ACTION_GETUP, "getup"); }
    bool actionDie();
    bool actionWin() { return enter(ACTION_WIN, "win"); }
    bool actionAttack(int number);
    bool actionSkill(int number);
    bool actionJumpAttack(int number, bool loop);

    // -1 is left, 1 right and 0 neither.
    void moveRun(int direction);
    bool jumpClick();
    virtual void updateAction(float dt);
    void LastFrameCallBack();

    // ---- Attacks and skills (PersonBaseAttacks.cpp)

    void attackClick();
    // These two start a combo, or queue its next blow.
    virtual bool attack();
    bool jumpAttack();
    bool attackParame(int number);
    bool jumpAttackAgain(const Attack_t& attack);
    virtual bool skill(int number);
    virtual bool isEnoughMagic(int /*skill*/) const { return true; }
    virtual bool isReadyCD(int /*skill*/) const { return true; }
    virtual void skillSuccess(int /*skill*/) {}
    virtual void skillEnd(int /*skill*/) {}

    const Attack_t* nowAttack() const { return nowAttack_; }
    void setNowAttack(const Attack_t* attack);
    void cleanAttack();
    // Stands whatever the state, keeping the queued attack.
    void attackEndAction();

    // ---- What the timelines ask for (PersonBaseEvents.cpp)

    void FrameEventCallBack(const std::string& event, const Node& source);
    void SkillEffectFrameEventCallBack(const std::string& event);
    void SkillEffectLastFrameCallBack();
    void updateSkillEffect(float dt);
    // Also lets the battle run again if the effect still held it.
    void removeSkillEffect();
    void addYan1Effect();  // landing dust

    // ---- Hits and health (PersonBaseCombat.cpp)

    // Tries this fighter's current hit on the target; `force` lands it wherever the boxes are.
    virtual bool beAttack(PersonBase& target, bool force);
    // True when the hit made this fighter react.
    virtual bool beHit(const Action_t& hit, bool pushLeft, const PersonBase& attacker);
    // `changeHP` shows the number; `addHP` does not. Neither reaches the dead.
    virtual void changeHP(int delta, bool crit);
    virtual void addHP(int delta);
    virtual void hpZeroDie();
    virtual void addAngry(int /*hits*/) {}
    void setAttackActiveAttrs();

    int health() const { return baseAttrs_.get(Attr::hp); }
    int maxHealth() const { return maxHealth_.getInt(); }
    bool isDead() const { return fallen_ || action_ == ACTION_DIE; }
    const AttrMap& baseAttrs() const { return baseAttrs_; }
    // Those of the attack under way, with its skill level and the buffs.
    const AttrMap& activeAttrs() const { return activeAttrs_; }
    // The damage dealt so far.
    int getAttackValue() const;
    void setDropLib(const DropLib_t* library) { dropLib_ = library; }

    // ---- Buffs and status effects (PersonBaseStatus.cpp)

    void addBuff(const AttrMap& bonuses, int seconds);
    virtual void PetAddPersonBuff(const AttrMap& /*bonuses*/) {}
    const BuffMap& buffs() const { return buffs_; }
    void updateBuff(float dt);
    void showBuffs();

    // `effect` is Attr::EFef1, which stuns, or Attr::EFef2, which freezes.
    void effectBegin(Attr effect, const AttrMap& attacker);
    void effectEnd(Attr effect);
    bool hasEffect(Attr effect) const { return effects_.contains(effect); }
    void updateEffect(float dt);

protected:
    // For the kinds to build themselves with.
    bool buildFrom(const UnitConfig_t& config, KUnitType kind, KCampType side, BattleSceneBase* battle);
    void setColours(engine::Color body, engine::Color parts, float effectHue);
    void setFootCircle(const UnitConfig_t& config, std::string_view picture);
    void setBaseAttrs(const AttrMap& attributes);
    BattleHPBar& addHPBar();
    BattleHPBar* hpBar() const { return hpBar_; }

    // The steps of a frame, for the kinds that take only some of them.
    void followSlowMotion();
    void updateMove(float dt);
    void updateAttack(float dt);
    void updateFootCircle();

    // Turns at once, without asking the state.
    void turn(bool left);
    void mirrorLayers();
    bool mayTurnMidAction() const { return mayTurn_ || mayMove_; }
    bool fightsLikeHero() const { return kind_ == UNIT_HERO || kind_ == UNIT_RIVAL; }
    bool canBeHit() const { return canBeHit_; }
    void stopMoving();

    // What every death begins with. False when the fighter has died already.
    bool beginDeath();
    void riseAgain();
    // The least health that blows can leave.
    virtual int lowestHealth() const { return 0; }
    // A projectile's end; other fighters have none.
    virtual void burst() {}

    // `attributes` under a skill level's multipliers and bonuses.
    static AttrMap withSkillLevel(AttrMap attributes, const SkillLevel_t& level);
    const SkillLevel_t* skillLevel(int skill) const;

    float runSpeed_ = 0;
    float jumpSpeed_ = 0;
    float drawScale_ = 1;
    std::string partsPath_;  // the equipped weapon's layer, which replaces the body's own
    bool transformed_ = false;
    bool superArmor_ = false;
    bool wantsRemoval_ = false;
    float reactionTime_ = 0;  // seconds left of reeling or lying
    int maxVictims_ = 0;      // 0 for no limit
    AttrMap transformAttrs_;
    std::map<int, const SkillLevel_t*> skillLevels_;

private:
    using AttackMap = std::map<int, Attack_t>;
    using Fighters = std::vector<engine::Ref<PersonBase>>;

    engine::Layout* addLayer(const std::string& path);
    void buildLayers();
    template <class Visit>
    void forEachLayer(Visit visit);
    engine::Rect landRectOf(const Node* rectNode) const;
    float forward() const { return facesLeft_ ? -1.0f : 1.0f; }

    bool enter(KActionType next, const std::string& animation, bool loop = false);
    bool touchDown(KActionType next, const std::string& animation);
    void leap();
    bool isJumping() const { return action_ >= ACTION_JUMP_UP && action_ <= ACTION_JUMP_FLY_AGAIN; }
    bool isStriking() const { return action_ == ACTION_ATTACK || action_ == ACTION_SKILL; }
    bool reactionTimeIsUp(float dt);
    void finishAttack();
    void finishJumpAttack();

    bool chainAttack(const AttackMap& attacks, KActionType state);
    const Attack_t* expectAttack(const AttackMap& attacks, int number, std::string_view what) const;
    void beginAttack(const Attack_t& attack);
    const Move_t* pendingMove() const;
    const Action_t* currentHit() const;
    void beginSwing();
    bool strikeAll(const Fighters& targets);
    bool strike(PersonBase& target);

    void startSkillEffect();
    void releaseBattle();
    void addRunningDust();
    void addDoubleJumpDust();
    void crackScreen(const std::string& event);
    void zoomForAttack();

    bool isOpenTo(const Action_t& hit) const;
    bool isOnScreen() const;
    void showHitEffect(const Action_t& hit);
    void dealDamage(PersonBase& target, const Action_t& hit, int element);
    void inflictStatusEffect(PersonBase& target);
    int reactionTo(const Action_t& hit, const PersonBase& attacker) const;
    bool react(int reaction);
    void knockBack(const Action_t& hit, bool pushLeft, bool lifted);
    void showHealing(int amount);
    void dropLoot();
    const AttrMap& bodyAttrs() const { return transformed_ ? transformAttrs_ : baseAttrs_; }

    void showStatusEffect(Attr effect);
    void removeStatusNode(Attr effect);
    void setFrozen(bool frozen);

    static constexpr float kPushIdle = -100;

    unsigned serial_;  // names it in the lists of other fighters, which it may not outlive
    int personID_ = 0;
    const Person_t* person_ = nullptr;
    KUnitType kind_ = UNIT_MONSTER;
    KCampType side_ = CAMP_NONE;
    bool facesLeft_ = false;

    engine::Layout* body_ = nullptr;
    engine::Layout* parts_ = nullptr;
    engine::Layout* effectLayer_ = nullptr;
    Node* attackRectNode_ = nullptr;
    Node* behitRectNode_ = nullptr;
    engine::Rect behitRect_;
    Node* footCircle_ = nullptr;
    BattleHPBar* hpBar_ = nullptr;

    KActionType action_ = ACTION_NONE;
    bool actionLocked_ = false;
    bool frozen_ = false;
    bool fallen_ = false;
    bool canBeHit_ = true;
    bool mayMove_ = false;
    bool mayTurn_ = false;
    bool airAttackUsed_ = false;
    bool attackClicked_ = false;
    float pushFrames_ = kPushIdle;  // left of the acceleration that a hit gave it

    const Attack_t* nowAttack_ = nullptr;
    const Attack_t* queuedAttack_ = nullptr;
    std::size_t moveIndex_ = 0;
    float moveFrames_ = 0;
    int hitIndex_ = -1;
    bool hitWindowOpen_ = false;
    std::vector<unsigned> victims_;  // of this swing
    int hitCount_ = 0;
    int attackValue_ = 0;

    engine::Ref<engine::Layout> skillEffect_;
    bool skillEffectFinished_ = false;
    bool holdsBattle_ = false;  // its skill effect has frozen the fight

    AttrMap baseAttrs_;  // "hp" is the present health
    AttrMap activeAttrs_;
    GInt maxHealth_{1};
    BuffMap buffs_;
    std::map<Attr, float> effects_;  // seconds left
    const DropLib_t* dropLib_ = nullptr;
};

}  // namespace pelmora

// The tutorial battle. The course frees one control at a time and lends a set of equipment for the boss; the battle
// ends with the offer to keep that set, and only then with the result screen.
#pragma once

#include "battle/modes/ScriptedBattle.h"

namespace pelmora {

class TiroBattleScene : public ScriptedBattle {
public:
    static engine::Ref<TiroBattleScene> create(int level, int chapter, int id);

    using BattleSceneBase::init;
    virtual bool init(int level, int chapter, int id) { return init(level, chapter, id, false); }
    void LoadEnd() override;
    void updateUnit(float dt) override;

    void successBattle() override;
    void faildBattle() override { successBattle(); }
    void hpZeroDie() override;

    int getTriggerId() override { return 1000; }
    void executeBegin(Context_t* step) override;
    void executeWait(Context_t* step) override;
    void executeEnd(Context_t* step) override;
    void touchClick(Context_t* step) override;
    // The button that puts the trial equipment on.
    virtual void buttonClick() { executeNext(); }

    // ---- The trial equipment (TiroBattleSceneTrial.cpp)

    const std::vector<const ItemConfig_t*>& trialItems() const { return trialItems_; }
    // Takes the whole set back. With `end`, that answers the offer.
    void unwear(bool end);
    // Answers the offer by leaving the player the set, with the weapon taken off.
    void unweapons();

protected:
    void leaveCourse() override;
    void onExit() override;

private:
    void lockControls(int code);
    void approach(int code);
    void teachSkill(const Context_t& step, int skill, int code);
    void followApproach();

    void lendItems(const Context_t& step);
    void showItem(Callback then);
    engine::Vec2 lentGearPlace() const;
    void placeLentGear();
    void putItemsOn(const Context_t& step);
    void wear();
    void showBuyPanel();
    void closeOffer();

    bool waitingForLanding_ = true;
    bool approachLock_ = false;  // a monster is to be chosen for the hero to walk up to
    bool waitForClear_ = false;
    bool offerAnswered_ = false;
    bool resultShown_ = false;
    engine::Weak<PersonBase> target_;
    std::vector<const ItemConfig_t*> trialItems_;
    engine::Weak<Node> itemPanel_;   // while it follows the hero on the course's layer
    engine::Weak<Node> wearButton_;  // beside that panel
    engine::Vec2 panelOffset_{0, 0};
    engine::Weak<Node> offer_;
};

// Reports how far the player has come in the tutorial ("xuzhan", the prologue) to analytics.
void reportTutorial(const std::string& key, const std::string& value);

}  // namespace pelmora

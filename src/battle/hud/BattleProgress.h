// The top of the HUD: the battle's clock, and the count of what has been picked up and killed.
#pragma once

#include "config/values/ItemMap.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
}

namespace pelmora {

class BattleSceneBase;

class BattleProgress : public engine::Node {
public:
    static engine::Ref<BattleProgress> create() { return engine::make<BattleProgress>(); }
    bool init() override;
    void setBattleScene(BattleSceneBase* battle);
    void update(float dt) override;

    // Adds to what the result screen will hand over.
    void setDropItems(int itemId, int count);
    // The same for a reward of the result, which the counters leave out until the result screen shows it.
    void addReward(int itemId, int count);
    void showRewards();
    // Hides the two pickup counters.
    void hideBar() { counters_->setVisible(false); }
    // Where collected items and gold fly to, in window points.
    engine::Vec2 getConvPosBox() const { return boxIcon_->worldBox().centre(); }
    engine::Vec2 getConvPosGold() const { return goldIcon_->worldBox().centre(); }

    ItemMap dropItems;
    float battleTime = 0;  // seconds of fighting, slowed with the fight
    int monsterTotal = 0;
    int monsterDieNum = 0;
    float killPercent = 0;

private:
    void showCounts();
    void showClock();
    void showLastSeconds(int left);
    int secondsLeft() const;

    BattleSceneBase* battle_ = nullptr;
    ItemMap unshownRewards_;
    bool countsDown_ = false;
    float timeLimit_ = 0;
    int shownTime_ = -1;
    int lastShownSecond_ = 10;
    engine::Label* clock_ = nullptr;
    Node* countdown_ = nullptr;
    Node* counters_ = nullptr;
    engine::Label* itemText_ = nullptr;
    engine::Label* goldText_ = nullptr;
    Node* boxIcon_ = nullptr;
    Node* goldIcon_ = nullptr;
};

}  // namespace pelmora

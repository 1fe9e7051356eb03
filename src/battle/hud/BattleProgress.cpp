/*
 * Keeps the battle's clock, kill count and loot, and draws them at the top of the HUD.
 * setBattleScene must follow init: it reads the time limit and the waves, then switches on update,
 * which needs the battle. Time runs only while the battle is being fought, and a countdown that
 * reaches zero fails it. Loot is kept in dropItems, with a second map for what the counters must
 * not show yet.
 */
#include "battle/hud/BattleProgress.h"

#include <algorithm>

#include "battle/BattleUtil.h"
#include "battle/scenes/BattleSceneBase.h"
#include "config/ItemIds.h"
#include "config/tables/CheckpointConfig.h"
#include "config/values/Arithmetic.h"
#include "config/values/ToolUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "shell/NodeUtil.h"

using namespace engine;

namespace pelmora {

namespace {

constexpr int kCountersTag = 1;
constexpr int kBoxIconTag = 10;
constexpr int kGoldIconTag = 11;
constexpr int kLastSeconds = 5;

}  // namespace

bool BattleProgress::init() {
    auto& layout = add<Layout>("UINode/Battle/BattleProgress.csb");
    layout.timeline().play("run", Loop::Yes);
    clock_ = &layout.need<Label>("timeNumText");
    countdown_ = &layout.need("CountdownText");
    counters_ = &layout.need(kCountersTag);
    itemText_ = &counters_->need<Label>("itemText");
    goldText_ = &counters_->need<Label>("goldText");
    boxIcon_ = &counters_->need(kBoxIconTag);
    goldIcon_ = &counters_->need(kGoldIconTag);
    itemText_->setText("0");
    goldText_->setText("0");
    countdown_->setVisible(false);
    ToolUtil::EnableOutlineChildrens(layout);

    observe(kFighterDied, [this](const Payload&) {
        ++monsterDieNum;
        killPercent = static_cast<float>(percentOf(monsterDieNum, monsterTotal));
    });
    return true;
}

void BattleProgress::setBattleScene(BattleSceneBase* battle) {
    battle_ = battle;
    // battleType holds the mode in x, where 1 means a countdown, and the limit in seconds in y.
    countsDown_ = battle->copyCheckPoint->battleType.x == 1;
    timeLimit_ = battle->copyCheckPoint->battleType.y;
    if (countsDown_) clock_->setColor(kRed);
    showClock();

    monsterTotal = monsterDieNum = 0;
    for (const auto& [id, wave] : battle->checkpoint->waves) {
        // Sums the fighters of every group in every wave, so killPercent measures against the
        // whole battle and not the current wave.
        for (const WaveBornLib& group : wave.groups) monsterTotal += group.bornCount;
    }
    setUpdating(true);
}

void BattleProgress::update(float dt) {
    if (battle_->battleState != BATTLE_FIGHTING) return;
    // Scaled by the slow motion, so a slowed fight does not use up the limit faster than it plays.
    battleTime += dt * battle_->getNowSlowNum();
    showClock();
    if (countsDown_ && secondsLeft() == 0) battle_->faildBattle();
}

int BattleProgress::secondsLeft() const {
    // Drops the fraction: a limit of 60 after 12.5 seconds leaves 47. Never below 0.
    return std::max(truncateToInt(timeLimit_ - battleTime), 0);
}

void BattleProgress::showClock() {
    const int seconds = countsDown_ ? secondsLeft() : truncateToInt(battleTime);
    // The text is rebuilt only when the whole second changes. shownTime_ starts at -1, so the
    // first call always writes.
    if (seconds != shownTime_) clock_->setText(ToolUtil::IntToTimeString(seconds));
    shownTime_ = seconds;
    if (countsDown_) showLastSeconds(seconds);
}

void BattleProgress::showLastSeconds(int left) {
    countdown_->setVisible(left <= kLastSeconds);
    // Called on every update, but each second may start its animation only once.
    if (left > kLastSeconds || left == lastShownSecond_) return;
    lastShownSecond_ = left;

    auto* number = &countdown_->need<Label>("num");
    // Ends the previous second's animation, whose last step would otherwise overwrite the new
    // number.
    number->stopAllActions();
    number->setText(std::to_string(left));
    number->run(
        act::sequence(act::scaleTo(0.2f, 4.3f), act::delay(0.3f), act::scaleTo(0.1f, 1),
                      act::call([this, number] { number->setText(std::to_string(std::max(secondsLeft() - 1, 0))); })));
}

void BattleProgress::setDropItems(int itemId, int count) {
    addCount(dropItems, itemId, count);
    showCounts();
}

void BattleProgress::addReward(int itemId, int count) {
    addCount(dropItems, itemId, count);
    // Entered in both maps, so that a pickup counted later does not reveal it. With 100 gold
    // collected and a reward of 50, dropItems holds 150 and the counter shows 100 until
    // showRewards clears the second map.
    addCount(unshownRewards_, itemId, count);
}

void BattleProgress::showRewards() {
    unshownRewards_.clear();
    showCounts();
}

void BattleProgress::showCounts() {
    int others = 0;
    for (const auto& [id, entry] : dropItems) {
        const int count = entry.count.getInt() - countOf(unshownRewards_, id);
        // Gold has its own counter; all other items are added into one number.
        if (id != kGoldItem) others = cappedSum(others, count);
    }
    goldText_->setText(std::to_string(countOf(dropItems, kGoldItem) - countOf(unshownRewards_, kGoldItem)));
    itemText_->setText(std::to_string(others));
}

}  // namespace pelmora

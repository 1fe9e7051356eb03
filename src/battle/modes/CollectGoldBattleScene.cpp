/*
 * Runs the gold rain on a clock of its own: update looks up a speed for the battle time in whole
 * seconds, adds it up over time, and lets a batch of items fall whenever enough has gathered.
 * LoadEnd swaps the usual bar for the score panel and takes away automatic play.
 */
#include "battle/modes/CollectGoldBattleScene.h"

#include "battle/hud/BattleProgress.h"
#include "battle/hud/BattleUI.h"
#include "config/tables/CheckpointConfig.h"
#include "config/tables/ItemConfig.h"
#include "config/tables/PracticeDayConfig.h"
#include "db/records/DBUser.h"
#include "db/records/DBVip.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"

namespace pelmora {
using namespace engine;

Ref<CollectGoldBattleScene> CollectGoldBattleScene::create(int level, int chapter, int id) {
    return createBattle<CollectGoldBattleScene>(level, chapter, id);
}

int CollectGoldBattleScene::bestScore() const {
    return DBVip::getInstance()->getCollectScore().getInt();
}

void CollectGoldBattleScene::keepBestScore(int score) const {
    DBVip::getInstance()->setCollectScore(GInt(score));
}

void CollectGoldBattleScene::LoadEnd() {
    BattleSceneBase::LoadEnd();
    if (!battleUI) return;
    battleProgress->hideBar();
    showScorePanel();
    battleUI->automaticBtn->setVisible(false);
    if (battleUI->isAuto()) {
        battleUI->toggleAuto();
        DBUser::sharedInstance()->setAutoGo(true);  // off for this battle only
    }
}

void CollectGoldBattleScene::update(float dt) {
    BattleSceneBase::update(dt);
    if (battleState != BATTLE_FIGHTING) return;
    speed_ = PracticeDayConfig::getInstance()->collectGold().getSpeed(truncateToInt(battleProgress->battleTime));
    accumulator_ += dt * getNowSlowNum() * speed_;
    // Rounds to the nearest whole, so a batch falls once the sum reaches 0.5: about two a second
    // at speed 1 without slow motion. The rest is then dropped, so one update never releases two
    // batches.
    if (truncateToInt(accumulator_ + 0.5) == 0) return;
    accumulator_ = 0;
    dropItem();
}

void CollectGoldBattleScene::dropItem() {
    if (!nowWave) return;
    std::vector<dropList_t> fall;
    PracticeDayConfig::getInstance()->collectGold().getDropItem(fall);
    for (const dropList_t& pick : fall) {
        const float x = 200 + 1740 * randomReal(0, 1);
        // Starts 10 to 180 points above the top of the wave's area, so that a batch does not fall
        // in one line.
        const float y = nowWave->waveRect.height + 60 + static_cast<float>(randomBetween(-50, 120));
        creatDropDown(ItemConfig::sharedInstance()->getItemConfig(pick.itemID), pick.score, pick.scale, speed_, {x, y});
    }
}

}  // namespace pelmora

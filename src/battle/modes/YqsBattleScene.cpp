/*
 * Sets up the money tree battle on top of the daily one and keeps its best score in the DBVip
 * record. LoadEnd() fixes the divisor that setScore() applies to each hit.
 */
#include "battle/modes/YqsBattleScene.h"

#include "battle/hud/BattleProgress.h"
#include "battle/hud/BattleUI.h"
#include "config/tables/PracticeDayConfig.h"
#include "config/tables/ResourcesConfig.h"
#include "db/records/DBVip.h"
#include "engine/platform/Audio.h"
#include "engine/ui/Button.h"

namespace pelmora {
using namespace engine;

Ref<YqsBattleScene> YqsBattleScene::create(int level, int chapter, int id) {
    return createBattle<YqsBattleScene>(level, chapter, id);
}

int YqsBattleScene::bestScore() const {
    return DBVip::getInstance()->getYqsScore().getInt();
}

void YqsBattleScene::keepBestScore(int score) const {
    DBVip::getInstance()->setYqsScore(GInt(score));
}

void YqsBattleScene::LoadEnd() {
    BattleSceneBase::LoadEnd();
    // Everything below needs the controls.
    if (!battleUI) return;
    battleProgress->hideBar();
    battleUI->automaticBtn->setVisible(false);
    const PracticeDay_t* day = PracticeDayConfig::getInstance()->getConfigDay(copyCheckPoint->ID);
    // A missing entry or a ratio of 1 or less leaves the divisor at 1, so it cannot be 0. With a
    // ratio of 100, a hit of 250 adds 2, and the remainder is dropped.
    if (day && day->ratio > 1) divisor_ = day->ratio;
    showScorePanel();
    audio::preloadEffect(resource("snd_yqsgold") + ".mp3");
}

}  // namespace pelmora

/*
 * Fills the end panel of a daily mode from the battle that it refers to, and hands the leave
 * button back to that battle. The battle must outlive the panel, which holds only a reference.
 */
#include "battle/results/BattleScoreEnd.h"

#include "battle/modes/DailyBattle.h"
#include "config/tables/PracticeDayConfig.h"
#include "config/tables/ResourcesConfig.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Digits.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr int kBestTag = 6;
constexpr int kScoreTag = 7;
constexpr int kLeaveTag = 11;
constexpr int kModeIconTag = 200;
constexpr int kColumns = 5;

}  // namespace

BattleScoreEnd::BattleScoreEnd(DailyBattle& battle)
    : RunEndPanel(PanelId::BattleScoreEnd, "UINode/Community/LayerPracticeDayEnd.csb"), battle_(battle) {}

bool BattleScoreEnd::init() {
    if (!UIBase::init()) return false;
    setBlackBG(true);

    // The best score from before the run, so that a new record still shows what it has beaten.
    root().need<Digits>(kBestTag).setText(std::to_string(battle_.bestBeforeRun()));
    root().need<Digits>(kScoreTag).setText(std::to_string(battle_.getScore()));
    // Without an entry for this checkpoint the layout's own icon stays.
    if (const PracticeDay_t* day = PracticeDayConfig::getInstance()->getConfigDay(battle_.copyCheckPoint->ID))
        root().need<Sprite>(kModeIconTag).setImage(resource(day->icon));
    showSpoils(battle_, kColumns);
    return true;
}

void BattleScoreEnd::buttonClick(Button& sender, TouchEvent) {
    if (sender.tag() == kLeaveTag) battle_.endBattle();
}

}  // namespace pelmora

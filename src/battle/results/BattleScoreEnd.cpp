#include "battle/results/BattleScoreEnd.h"

#include <fmt/core.h>

#include <array>

#include "battle/hud/BattleProgress.h"
#include "battle/modes/DailyBattle.h"
#include "config/tables/AchievementConfig.h"
#include "config/tables/PracticeDayConfig.h"
#include "config/tables/ResourcesConfig.h"
#include "config/values/Arithmetic.h"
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

    const CopyCheckPoint_t& stage = *battle_.copyCheckPoint;
    const int best = battle_.bestScore();
    const int score = battle_.getScore();
    root().need<Digits>(kBestTag).setText(std::to_string(best));
    root().need<Digits>(kScoreTag).setText(std::to_string(score));
    const std::string event = fmt::format("pointTs,{},{},{},{}", stage.level, stage.chapter, stage.ID, score);
    AchievementConfig::getInstance()->execute(kPracticeAchievements, "inBattle", parame_t(event, ","));
    if (score > best) battle_.keepBestScore(score);

    if (const PracticeDay_t* day = PracticeDayConfig::getInstance()->getConfigDay(stage.ID)) {
        root().need<Sprite>(kModeIconTag).setImage(resource(day->icon));
        addScoreReward(*day, score);
    }
    payOut(battle_, kColumns);
    return true;
}

void BattleScoreEnd::addScoreReward(const PracticeDay_t& day, int score) {
    std::array factors{0, 1, 1};
    factors[0] = day.getScoreReward(score, factors[1], factors[2]);
    auto entry = day.drop.begin();
    for (auto factor = factors.begin(); factor != factors.end() && entry != day.drop.end(); ++factor, ++entry) {
        battle_.battleProgress->setDropItems(entry->first, cappedProduct(entry->second.count.getInt(), *factor));
    }
}

void BattleScoreEnd::buttonClick(Button& sender, TouchEvent) {
    if (sender.tag() == kLeaveTag) battle_.endBattle();
}

}  // namespace pelmora

/*
 * Shows a boss's portrait, level and health whenever kBossHealthChanged arrives. Each notice
 * carries the fighter, and showBoss redraws everything from it, so nothing about the boss is
 * stored between notices. The panel stays hidden until the first one.
 */
#include "battle/hud/BattleMonsterInfo.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/BattleUtil.h"
#include "battle/fighters/MonsterSprite.h"
#include "config/tables/LanguageConfig.h"
#include "config/tables/MonsterConfig.h"
#include "config/tables/ResourcesConfig.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "shell/NodeUtil.h"

using namespace engine;

namespace pelmora {

namespace {

constexpr int kBarColours = 5;

// Bars are counted from 0 at the bottom of the stack.
std::string pictureOfBar(int index) {
    // The pictures repeat after five: bars 0 and 5 both use hp_png_1.
    return resource(fmt::format("hp_png_{}", index % kBarColours + 1));
}

}  // namespace

bool BattleMonsterInfo::init() {
    layout_ = &add<Layout>("UINode/Battle/BattleMonsterInfo.csb");
    ToolUtil::EnableOutlineChildrens(*layout_);
    setVisible(false);
    observe(kBossHealthChanged, [this](const Payload& about) {
        // A fighter that is not a MonsterSprite gives null here and is passed over.
        if (const auto* boss = dynamic_cast<MonsterSprite*>(about.as<PersonBase*>())) showBoss(*boss);
    });
    return true;
}

void BattleMonsterInfo::showBoss(const MonsterSprite& boss) {
    // Stops the hiding that a dead boss has scheduled, which would otherwise take the next boss's
    // panel away.
    stopAllActions();
    setVisible(true);
    layout_->need<Sprite>("headImg").setImage(resource(boss.config().icon));
    layout_->need<Label>("NameText").setText(word(boss.config().name));
    layout_->need<Label>("LVText").setText(std::to_string(boss.level()));
    layout_->need<Label>("hpText").setText(fmt::format("{}/{}", boss.health(), boss.maxHealth()));
    showBars(boss.health(), boss.maxHealth(), boss.config().hpnum);
    if (boss.health() == 0) run(act::sequence(act::delay(2), act::hide()));
}

void BattleMonsterInfo::showBars(int health, int maximum, int barCount) {
    auto& bar = layout_->need<LoadingBar>("hpBar");
    auto& barBelow = layout_->need<Sprite>("hpBarBg");
    if (barCount <= 1) {
        bar.setPercent(static_cast<float>(percentOf(health, maximum)));
        barBelow.setVisible(false);
        return;
    }
    // At least 1, since a maximum below the bar count would give 0 and divide by zero below.
    const int perBar = std::max(maximum / barCount, 1);
    // With 1000 health in 4 bars, each holds 250. At 600, two bars are full, the front one shows
    // 100 of 250, and bar 1 lies behind it.
    const int fullBars = health / perBar;
    bar.setImage(pictureOfBar(fullBars));
    bar.setPercent(static_cast<float>(percentOf(health % perBar, perBar)));
    barBelow.setVisible(fullBars > 0);
    if (fullBars > 0) barBelow.setImage(pictureOfBar(fullBars - 1));
}

}  // namespace pelmora

/*
 * Puts a plate with a best and a current number on the battle's controls. The two create()
 * functions call build() for the shared parts and then bind the number rolls to labels of their
 * own layout. Later changes pass through rollTo(), which keeps the stored value and the shown
 * number together.
 */
#include "battle/modes/RunCounter.h"

#include "battle/hud/BattleUI.h"
#include "battle/scenes/BattleSceneBase.h"
#include "config/tables/LanguageConfig.h"
#include "config/values/Arithmetic.h"
#include "engine/scene/Stage.h"
#include "shell/widgets/ChangeTextNode.h"

namespace pelmora {
using namespace engine;

void RunCounter::build(BattleSceneBase& battle, const std::string& layoutPath) {
    // Loaded first, because the size used for the position below is read from it.
    layout_ = &add<Layout>(layoutPath);
    bestRoll_ = &add<ChangeTextNode>();
    currentRoll_ = &add<ChangeTextNode>();
    // For a window 1280 wide and a plate 200 wide, x is 1280 - 100 - 20 = 1160.
    setPosition({windowSize().width - getContentSizeWH().width * 0.5f - 20, windowSize().height * 0.5f + 60});
    battle.battleUI->addChild(refTo(this), -1);
    placeComboBeside(*battle.battleUI);
}

// The combo counter's place under the auto switch has no room above this plate, so in a run it stands to the plate's
// left, level with it, and far enough off that its bounce on each hit stays clear too.
void RunCounter::placeComboBeside(BattleUI& controls) {
    constexpr float kGap = 24;
    Node& combo = controls.layoutNode->need("attackNumNode");
    const Rect plate = combo.need("comboPlate").box();
    if (!combo.parent()) return;
    // The plate's left edge is converted through world space, so build() must have added and
    // placed this node already.
    const Vec2 left = combo.parent()->toLocal(toWorld({-getContentSizeWH().width * 0.5f, 0}));
    // With the edge at 500 and the combo plate reaching 60 to the right of its origin, x becomes
    // 416, which leaves the gap of 24.
    combo.setPosition({left.x - kGap - plate.maxX(), left.y - plate.centre().y});
}

void RunCounter::rollTo(int value) {
    // The value changes at once, so value() does not wait for the number to finish rolling.
    value_.setInt(value);
    currentRoll_->setTargetNumber(value);
}

void RunCounter::rollBy(int amount) {
    rollTo(cappedSum(value(), amount));
}

BattleWaveNode& BattleWaveNode::create(BattleSceneBase& owner, int best) {
    // The controls hold the counter as a child from build() on, which keeps the returned reference
    // valid after this local one is gone.
    const auto counter = make<BattleWaveNode>();
    counter->build(owner, "UINode/Battle/BattleWave.csb");
    Layout& layout = *counter->layout_;
    if (owner.isSpecial(SpecialBattle::Tower)) {
        layout.need<Label>("currentWaveText").setText(word("nowfloor:"));
        layout.need<Label>("highestWaveText").setText(word("maxfloor:"));
    }
    counter->bestRoll_->setDefaultNumber(layout.need<Label>("highestWave"), best);
    counter->currentRoll_->setDefaultNumber(layout.need<Label>("currentWave"), 0);
    return *counter;
}

void BattleWaveNode::setWaveMax(int wave) {
    bestRoll_->setTargetNumber(wave);
}

YqsBattleUiScore& YqsBattleUiScore::create(BattleSceneBase& owner, int best) {
    constexpr int kBestTag = 4;
    constexpr int kScoreTag = 6;
    const auto counter = make<YqsBattleUiScore>();
    counter->build(owner, "UINode/Battle/BattleScore.csb");
    counter->bestRoll_->setDefaultNumber(counter->layout_->need<Digits>(kBestTag), best);
    counter->currentRoll_->setDefaultNumber(counter->layout_->need<Label>(kScoreTag), 0);
    return *counter;
}

}  // namespace pelmora

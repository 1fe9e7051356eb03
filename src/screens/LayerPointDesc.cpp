/*
 * Takes a stage code apart, looks up the stage and fills the panel with its details. stage_ is set
 * by openLayer and read by the other methods; while it is null, neither a hero notice nor enterBtn
 * has an effect.
 */
#include "screens/LayerPointDesc.h"

#include <fmt/core.h>

#include "config/Notices.h"
#include "config/tables/CopyConfig.h"
#include "config/tables/LanguageConfig.h"
#include "screens/widgets/Briefing.h"
#include "shell/GameManager.h"
#include "shell/widgets/PersonStandyNode.h"

namespace pelmora {
using namespace engine;

LayerPointDesc::LayerPointDesc() : UIBase(PanelId::PointDesc, "UINode/Community/LayerPointDesc.csb") {}

bool LayerPointDesc::init() {
    if (!UIBase::init()) return false;
    setBlackBG(true);
    observe(notice::kHeroUnlocked, [this](const Payload&) { roleLockRefresh(); });
    boss_ = &root().need("roleNode").add<PersonStandyNode>();
    return true;
}

void LayerPointDesc::setText(std::string_view name, std::string text) {
    root().need<Text>(name).setText(std::move(text));
}

// The layout's texts start empty, and so they stay when there is no such stage.
void LayerPointDesc::openLayer(int param) {
    // The code 342 asks for difficulty 2, chapter 3, stage 4.
    stage_ = CopyConfig::sharedInstance()->getStage(param % 10, param / 100, param / 10 % 10);
    if (!stage_) return;
    showBoss(root(), *boss_, stage_->bossID);
    setText("suggestAbilityText", std::to_string(stage_->suggestAbility));
    setText("pointNameText", word(stage_->name));
    setText("pointDescText", word(stage_->desc));
    showConditions();
    showDrops(root(), stage_->dropItem);
    roleLockRefresh();
}

void LayerPointDesc::showConditions() {
    // There are three texts, numbered from 1, while the ids count from 0. A shorter list, or an id
    // without a record, leaves its text as it was.
    for (std::size_t i = 0; i < 3 && i < stage_->conditionId.size(); ++i) {
        const Condition_t* condition = CopyConfig::sharedInstance()->getCondition(stage_->conditionId[i]);
        if (condition) setText(fmt::format("conditionText{}", i + 1), word(condition->desc));
    }
}

void LayerPointDesc::roleLockRefresh() {
    if (stage_) showSuggestedHeroes(root(), stage_->suggestHero);
}

void LayerPointDesc::buttonClick(Button& sender, TouchEvent) {
    // Whatever isn't enterBtn is passed on as a press on a suggested hero.
    if (sender.name() != "enterBtn") return answerSuggestedHero(sender);
    if (stage_) GameManager::sharedInstance()->replaceScene(KSceneType::Battle, stage_);
}

}  // namespace pelmora

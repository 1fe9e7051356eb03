/*
 * Shows how a stage ended and sends the player on from there. Nothing is paid here: init copies
 * the outcome that the battle settled beforehand, picks the win or the loss page, and fills it
 * from that copy and the haul of drops. Numbers roll up from zero through counter nodes, and a
 * hero's row follows its counter to move the experience bar. The buttons start a battle, end this
 * one, or end it with a panel left waiting to open. The next button takes both its title and its
 * effect from nextStage, so the two agree.
 */
#include "battle/results/LayerChallengeResults.h"

#include <fmt/format.h>

#include "battle/fighters/RoleSprite.h"
#include "battle/hud/BattleProgress.h"
#include "battle/scenes/BattleSceneBase.h"
#include "config/tables/GiftbagConfig.h"
#include "config/tables/LanguageConfig.h"
#include "config/tables/MonsterConfig.h"
#include "config/tables/ResourcesConfig.h"
#include "config/tables/VipConfig.h"
#include "config/values/Arithmetic.h"
#include "db/Bag.h"
#include "db/records/DBPoint.h"
#include "db/records/DBRole.h"
#include "engine/ui/Digits.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "screens/LayerGiftbag.h"
#include "shell/GameManager.h"
#include "shell/UIAnimationCache.h"
#include "shell/services/AudioResource.h"
#include "shell/widgets/ChangeTextNode.h"
#include "shell/widgets/ItemIcon.h"
#include "shell/widgets/RoleDescTip.h"

using namespace engine;

namespace pelmora {

namespace {

constexpr int kGiftButtonTag = 10;
constexpr int kFirstHeroButtonTag = 10000;
constexpr int kLastHeroButtonTag = 10100;
constexpr int kExpBarHolderTag = 10;
constexpr int kExpBarTag = 1;
constexpr int kBonusTag = 1;
constexpr int kVipBadgeTag = 1;
constexpr int kVipLevelTag = 125;
constexpr int kHeroRows = 2;
constexpr int kAdvanceTab = 10;
constexpr std::size_t kGoldPerk = 2;  // places in Vip_t::bonusCheckpoint
constexpr std::size_t kExpPerk = 3;
constexpr Color kMissedColour{166, 166, 166};

// A win's panel number carries the stage: level 1, chapter 2, ID 3 adds 123 to the base. Chapter
// and ID have one decimal digit apiece, so 10 or more in either runs into the next place. Losses
// share one number.
int panelIdOf(const CopyCheckPoint_t& stage, bool won) {
    return won ? PanelId::ChallengeWon + stage.level * 100 + stage.chapter * 10 + stage.ID : PanelId::ChallengeLost;
}

void showLevel(Node& row, const RoleLevel_t& level) {
    row.need<Label>("lvText").setText(level.level.getString());
    row.need(kExpBarHolderTag).need<LoadingBar>(kExpBarTag).setPercent(static_cast<float>(level.percent));
}

void celebrateLevel(Node& row) {
    if (const auto flash = UIAnimationCache::createInstance()->playAni("effect_level", false)) {
        flash->setPosition({row.size().width / 2, row.size().height + 30});
        row.addChild(flash, 1000);
    }
    playSound("snd_lvUp");
}

// A player who is no VIP sees, in grey, what being one would have added.
void showVipBonus(Node& digits, int base, int gain, bool isVip, std::size_t perk) {
    // For a player without VIP the gain is raised by the percentage of VIP level 1, so a base and
    // gain of 200 at 120 percent show 40. With no such record, or too short a list of perks, the
    // plain difference is shown instead.
    const Vip_t* sample = VipConfig::getInstance()->getVipLv(1);
    if (!isVip && sample && perk < sample->bonusCheckpoint.size())
        gain = withBonus(gain, sample->bonusCheckpoint[perk]);
    auto& bonus = digits.need<Digits>(kBonusTag);
    bonus.setText(std::to_string(gain - base));
    bonus.setGrey(!isVip);
}

}  // namespace

Ref<LayerChallengeResults> LayerChallengeResults::create(BattleSceneBase& battle, bool won) {
    return make<LayerChallengeResults>(battle, won);
}

// The panel number is worked out from the arguments because the base is built before this class's
// members. The stage is held by reference, so its record must outlast the panel.
LayerChallengeResults::LayerChallengeResults(BattleSceneBase& battle, bool won)
    : UIBase(panelIdOf(*battle.copyCheckPoint, won), "UINode/Community/LayerChallengeResults.csb"),
      battle_(battle),
      stage_(*battle.copyCheckPoint),
      won_(won) {}

bool LayerChallengeResults::init() {
    if (!won_) LayerGiftbag::OpenGift(GiftbagConfig::getInstance()->getGiftbag_pointEnd());
    if (!UIBase::init()) return false;
    setBlackBG(true);
    // It was all paid when the battle was decided.
    outcome_ = battle_.stageOutcome();
    if (won_) {
        battle_.battleProgress->showRewards();
        announceItems(battle_.battleProgress->dropItems);
    }

    root().need("NodeWin").setVisible(won_);
    root().need("NodeLose").setVisible(!won_);
    Node& page = root().need(won_ ? "NodeWin" : "NodeLose");
    showHeroes(page);
    if (!won_) return true;

    page.need<Button>("nextBtn").setTitle(word(nextStage() ? "PointNext" : "PointChapter"));
    showStars(page);
    showLoot(page);
    showEarnings(page.need("gold"));
    return true;
}

void LayerChallengeResults::showStars(Node& page) {
    for (std::size_t star = 0; star < outcome_.starsKept.size(); ++star) {
        // A stage may list fewer conditions than there are stars. Such a star gets an empty text
        // and stays lit, as the settlement counts it as kept.
        const Condition_t* condition = star < stage_.conditionId.size()
                                           ? CopyConfig::sharedInstance()->getCondition(stage_.conditionId[star])
                                           : nullptr;
        auto& text = page.need<Label>(fmt::format("conditionText{}", star + 1));
        text.setText(condition ? word(condition->desc) : "");
        if (outcome_.starsKept[star]) continue;
        text.setColor(kMissedColour);
        page.need(fmt::format("star_{}", star + 1)).setGrey(true);
    }
}

void LayerChallengeResults::showLoot(Node& page) {
    auto& list = page.need<ListView>("ItemList");
    // The haul already holds the first-clear items and the stage's gold, since the settlement
    // added them before banking it.
    for (const auto& [id, entry] : battle_.battleProgress->dropItems) {
        const auto icon = ItemIcon::create();
        icon->setScale(ItemIcon::kSmallScale);
        icon->setItemConfigID(id, entry.count.getString());
        icon->showOperationButtons = false;
        list.addItem(icon);
    }
}

void LayerChallengeResults::showHeroes(Node& page) {
    for (int index = 0; index < kHeroRows; ++index) {
        Node& row = page.need(fmt::format("roleBtn_{}", index + 1));
        // Rows without a hero are hidden, and heroes past the second have no row. Locked heroes
        // are not in the list at all.
        row.setVisible(index < std::ssize(outcome_.heroes));
        if (row.visible()) showHero(row, outcome_.heroes[index]);
    }
}

// The experience is in the save already; this only replays its arrival.
void LayerChallengeResults::showHero(Node& row, const StageOutcome::HeroGain& gain) {
    row.need<Sprite>("head").setImage(resource(gain.hero->config().icon));
    showLevel(row, DBRole::levelFor(gain.expBefore));
    // The running total lives on the heap because the step callback goes on using it after this
    // method returns.
    const auto total = std::make_shared<int>(gain.expBefore);
    rollUp(row, "expnum", outcome_.exp).stepAction = [&row, total](int change) {
        // The level is read on both sides of the addition; a step that crosses two levels still
        // flashes once.
        const int levelBefore = DBRole::levelFor(*total).level.getInt();
        *total = cappedSum(*total, change);
        const RoleLevel_t reached = DBRole::levelFor(*total);
        showLevel(row, reached);
        if (reached.level.getInt() > levelBefore) celebrateLevel(row);
    };
}

void LayerChallengeResults::showEarnings(Node& earnings) {
    rollUp(earnings, "expnum", outcome_.exp);
    rollUp(earnings, "glodnum", outcome_.gold);

    const Vip_t* vip = VipConfig::getInstance()->getVipCur();
    const int vipLevel = vip ? vip->lv : 0;
    showVipBonus(earnings.need("expnum"), stage_.exp.getInt(), outcome_.exp, vipLevel > 0, kExpPerk);
    showVipBonus(earnings.need("glodnum"), stage_.gold.getInt(), outcome_.gold, vipLevel > 0, kGoldPerk);
    earnings.need(kVipBadgeTag).setGrey(vipLevel == 0);
    earnings.need<Digits>(kVipLevelTag).setText(std::to_string(vipLevel));
}

// The counter is a node of this panel and writes into digits found under the given parent,
// starting at 0. It is handed back so that a caller can hook into its steps, as the hero rows do.
ChangeTextNode& LayerChallengeResults::rollUp(Node& parent, const char* digitsName, int target) {
    auto& roller = add<ChangeTextNode>();
    roller.setDefaultNumber(parent.need<Digits>(digitsName), 0);
    roller.setTargetNumber(target);
    return roller;
}

const CopyCheckPoint_t* LayerChallengeResults::nextStage() const {
    const CopyConfig& stages = *CopyConfig::sharedInstance();
    // What follows the tutorial in its chapter are the other special battles, which have their own ways in.
    if (stage_.level == kSpecialLevel) return nullptr;
    // From chapter 2, stage 8 this tries stage 9, then stage 1 of chapter 3. If neither exists the
    // result stays null.
    const CopyCheckPoint_t* next = stages.getStage(stage_.level, stage_.chapter, stage_.ID + 1);
    if (!next) next = stages.getStage(stage_.level, stage_.chapter + 1, 1);
    // The stage map may still keep it shut; then the button leads there, to show why.
    const DBPoint& points = *DBPoint::sharedInstance();
    // A closed chapter blocks just a stage that has yet to be cleared; one cleared before is
    // offered again.
    if (next && points.isFirstIn(next->level, next->chapter, next->ID) &&
        !points.isChapterOpen(next->level, next->chapter))
        return nullptr;
    return next;
}

void LayerChallengeResults::buttonClick(Button& sender, TouchEvent) {
    const std::string& button = sender.name();
    if (button == "closeBtn1" || button == "closeBtn2") {
        battle_.endBattle();
    } else if (button == "restartBtn1" || button == "restartBtn2") {
        replay();
    } else if (button == "nextBtn") {
        playNextStage();
    } else if (button == "strengthenBtn") {
        leaveFor(PanelId::Strengthen, 0);
    } else if (button == "advancedBtn") {
        leaveFor(PanelId::Strengthen, kAdvanceTab);
    } else if (button == "shopBtn") {
        leaveFor(PanelId::Shop, 0);
    } else if (sender.tag() == kGiftButtonTag) {
        LayerGiftbag::create(GiftbagConfig::getInstance()->getGiftbag_pointRandom());
    } else if (sender.tag() >= kFirstHeroButtonTag && sender.tag() <= kLastHeroButtonTag) {
        describeHeroes();
    }
}

void LayerChallengeResults::playNextStage() {
    if (const CopyCheckPoint_t* next = nextStage()) {
        battle_.startBattle(*next);
    } else if (stage_.level == kSpecialLevel) {
        battle_.endBattle();
    } else {
        // The parameter packs the following chapter and the level: after chapter 2 on level 1 it
        // is 31.
        leaveFor(PanelId::Point, (stage_.chapter + 1) * 10 + stage_.level);
    }
}

// The tutorial is not played twice: the course that drives it has moved on.
void LayerChallengeResults::replay() {
    if (battle_.isSpecial(SpecialBattle::Tutorial)) return battle_.endBattle();
    battle_.startBattle(stage_);
}

void LayerChallengeResults::leaveFor(int panelId, int param) {
    // The request is left before the battle ends, so that it is in place by then. It is plain
    // text: panel 7 with parameter 10 would read 7,10.
    GameManager::sharedInstance()->pendingPanel = fmt::format("{},{}", panelId, param);
    battle_.endBattle();
}

void LayerChallengeResults::describeHeroes() {
    // A tap on one hero's button brings up the cards of the whole party, whichever button it was.
    for (const int heroId : battle_.roleIDVec) {
        const auto card = RoleDescTip::create();
        card->setRowData(DBRole::sharedInstance()->getRowDataByID(heroId));
        battle_.addChild(card, 3);
    }
}

}  // namespace pelmora

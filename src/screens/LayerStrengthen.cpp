/*
 * Raises a piece of equipment in two ways, on two tabs: strengthening adds levels within its
 * quality, advancing turns it into the item of the next quality. Both pay from the bag first, then
 * change the piece and add the price to its record of used items. Payments and changes post
 * notices that would redraw the panel, so `idle_` is false until the whole purchase is done, and
 * one refresh follows. The previews come from the same step and item records that set the prices.
 */
#include "screens/LayerStrengthen.h"

#include <algorithm>

#include "config/Notices.h"
#include "config/tables/ItemConfig.h"
#include "config/tables/LanguageConfig.h"
#include "config/tables/OpenConfig.h"
#include "config/tables/StrengthenConfig.h"
#include "config/values/ToolUtil.h"
#include "db/Bag.h"
#include "db/records/DBItem.h"
#include "engine/ui/Text.h"
#include "screens/widgets/CostSlots.h"
#include "screens/widgets/Marks.h"
#include "screens/widgets/PieceColumn.h"
#include "shell/services/AudioResource.h"
#include "shell/services/SDKManager.h"
#include "shell/widgets/ItemIcon.h"
#include "shell/widgets/UIPackage.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr int kGridTag = 400;
constexpr int kStrengthenTabTag = 20000;
constexpr Vec2 kTabRedDotOffset{15, 15};
constexpr int kLevelsAtOnce = 5;
constexpr char kCostButton[] = "addBtn_";

// Null for a piece without an item config, such as an empty selection, and for an item without a
// track. Callers rely on this instead of checking the piece first.
const Strengthen_t* trackOf(const Row& piece) {
    const ItemConfig_t* item = DBItem::configOf(piece);
    return item ? StrengthenConfig::sharedInstance()->getStrengthenConfig(item->strengthen) : nullptr;
}

// From a piece's strengthen level to the next. The price is that of the level it leaves.
struct Step {
    const StrengthenLV_t& from;
    const StrengthenLV_t& to;
};

// None when the piece is as strong as its quality allows.
std::optional<Step> nextStepOf(const Row& piece) {
    const Strengthen_t* track = trackOf(piece);
    if (!track) return std::nullopt;
    const int level = DBItem::strengthenOf(piece);
    // The config is present here, as trackOf found a track through it. A negative quality becomes
    // a huge unsigned number and fails the size test below.
    const auto quality = static_cast<std::size_t>(DBItem::configOf(piece)->quality);
    const StrengthenLV_t* from = track->getLevel(level);
    const StrengthenLV_t* to = track->getLevel(level + 1);
    // `lvMax` holds the highest level for each quality. With a limit of 20, a piece at 19 still
    // has the step to 20, and at 20 it has none, even if the track goes on.
    if (!from || !to || quality >= track->lvMax.size() || level >= track->lvMax[quality]) return std::nullopt;
    return Step{*from, *to};
}

bool strengthenOnce(const Row& piece) {
    // The step is worked out before the piece changes, so `from` is still the level just left when
    // its price is added to the used items.
    const auto step = nextStepOf(piece);
    if (!step || !removeItemsFromBag(step->from.needItem, true)) return false;
    DBItem::sharedInstance()->strengthenUP(piece, 1);
    DBItem::sharedInstance()->itemUsedAdd(piece, step->from.needItem);
    AudioResource::shareAudioResource()->playEffect("mp3/buildsound");
    SDKManager::getInstance()->staticsEvents("strengthen", "strengthen", std::to_string(step->to.lv));
    return true;
}

bool canAffordAStep(const Row& hero) {
    return std::ranges::any_of(DBRole::sharedInstance()->getParts(hero), [](const auto& slot) {
        const auto step = nextStepOf(DBItem::sharedInstance()->getItemByID(slot.second));
        return step && checkBagEnoughItems(step->from.needItem, false);
    });
}

// Both columns are cleared before anything is shown, so a caller that returns early, for want of a
// piece or of a next step, leaves no old figures behind.
std::array<PieceColumn, 2> emptyColumns(Node& view) {
    std::array columns{PieceColumn(view, "now"), PieceColumn(view, "next")};
    for (const PieceColumn& column : columns) column.clear();
    return columns;
}

// Takes out one level's or item's share and puts in another's, leaving the rest of the total
// alone. A total of 130 that holds 30 from the old level becomes 145 when the new level gives 45.
AttrMap exchanged(AttrMap attributes, const AttrMap& lost, const AttrMap& gained) {
    ToolUtil::AttrAdd(attributes, lost, -1);
    ToolUtil::AttrAdd(attributes, gained, 1);
    return attributes;
}

}  // namespace

LayerStrengthen::LayerStrengthen()
    : PiecePanel(PanelId::Strengthen, "UINode/Community/LayerStrengthen.csb", kGridTag, ListMode::Worn) {
    s_instance = this;
}

LayerStrengthen::~LayerStrengthen() {
    if (s_instance == this) s_instance = nullptr;
}

bool LayerStrengthen::init() {
    if (!PiecePanel::init()) return false;
    // This observer is not held back by `idle_`; the ones below go through refresh, which is.
    observe(notice::kBagChanged,
            [this](const Payload& itemId) { DBItemItemViewRefresh(itemId.as<int>(), kItemType::Equipment); });
    for (const auto change :
         {notice::kItemStrengthened, notice::kItemAdvanced, notice::kItemCountChanged, notice::kGoldChanged}) {
        observe(change, [this](const Payload&) { refresh(); });
    }
    return true;
}

void LayerStrengthen::openLayer(int param) {
    takeHeroFrom(param);
    tab_ = tabFrom(param, tab_);
    showSelectedTab(tab_);
    heroChanged();
}

void LayerStrengthen::buttonClick(Button& sender, TouchEvent event) {
    const std::string& name = sender.name();
    if (const auto tab = tabOf(sender)) return switchTab(*tab);
    if (name == "gotoAdvanced") return switchTab(kAdvanceTab);
    if (name == "StrengthenBtn1") return strengthen(1);
    if (name == "StrengthenBtn5") return strengthen(kLevelsAtOnce);
    if (name == "AdvancedBtn") return advance();
    if (name.starts_with(kCostButton)) return goToCostSource(sender);
    PiecePanel::buttonClick(sender, event);
}

bool LayerStrengthen::checkRedDot() {
    const std::set<int> marked = ownedHeroesWhere(canAffordAStep);
    if (s_instance) {
        s_instance->heroList_.showRedDots(marked);
        // The list marks every owned hero with an affordable step, but the tab's dot speaks for
        // the shown hero alone. That is why heroChanged has to run this check again.
        showRedDot(s_instance->root().need(kStrengthenTabTag), marked.contains(s_instance->hero_), kTabRedDotOffset);
    }
    return !marked.empty();
}

void LayerStrengthen::heroChanged() {
    refreshSelectBtn();
    refreshRoleParts();
    checkRedDot();
}

std::vector<Row> LayerStrengthen::bagPieces() const {
    std::vector<Row> newestFirst = PiecePanel::bagPieces();
    std::ranges::reverse(newestFirst);
    return newestFirst;
}

ItemIcon* LayerStrengthen::defaultIcon(ListMode mode) const {
    if (mode == ListMode::Bag) return grid().getItemFirst();
    // Only the track counts here, not the limit of the quality as in nextStepOf. A piece that has
    // reached its limit still counts as able to grow if its track has a further level.
    const bool anyCanGrow = std::ranges::any_of(block_.wornIcons(), [](const auto& slot) {
        const Strengthen_t* track = trackOf(slot.second->row());
        return track && track->getLevel(DBItem::strengthenOf(slot.second->row()) + 1);
    });
    return anyCanGrow ? block_.firstWornIcon() : nullptr;
}

void LayerStrengthen::switchTab(int tab) {
    // The lock is looked up under 20000 + tab. A locked tab leaves `tab_` and the view as they
    // were.
    if (OpenConfig::getInstance()->testIfEx("panelBtn", kStrengthenTabTag + tab, true) || tab == tab_) return;
    tab_ = tab;
    showSelectedTab(tab_);
    refreshRightAttr();
}

void LayerStrengthen::refresh() {
    if (!idle_) return;
    refreshRightAttr();
    checkRedDot();
}

void LayerStrengthen::refreshZl() {
    block_.showHero(hero_);
    block_.rollAbility(hero_);
    refreshHome();
}

void LayerStrengthen::refreshRightAttr() {
    const bool strengthens = tab_ == kStrengthenTab;
    root().need("Node").need<Text>("title").setText(word(strengthens ? "text_qh" : "text_jj"));
    root().need("StrengthenNode").setVisible(strengthens);
    root().need("AdvancedNode").setVisible(!strengthens);
    strengthens ? refreshStrengthen() : refreshAdvanced();
}

void LayerStrengthen::refreshStrengthen() {
    Node& view = root().need("StrengthenNode");
    const Row piece = selectedPiece();
    const ItemConfig_t* item = DBItem::configOf(piece);
    const auto step = nextStepOf(piece);
    for (const char* name : {"StrengthenBtn1", "StrengthenBtn5"}) view.need<Button>(name).setEnabled(step.has_value());
    // Exactly one of the three texts shows: the first with a step to take or no piece, the second
    // when the piece can neither grow nor advance, the third when it is at its limit but has a
    // next quality.
    view.need("qianghuaText1").setVisible(!item || step);
    view.need("qianghuaText2").setVisible(item && !step && item->qualityNext == 0);
    view.need("qianghuaText3").setVisible(item && !step && item->qualityNext != 0);
    showCost(view, step ? step->from.needItem : ItemMap{}, kCostButton);

    const auto [now, next] = emptyColumns(view);
    if (!item) return;
    const AttrMap attributes = DBItem::sharedInstance()->getItemAttr(piece);
    now.show(*item, attributes);
    now.highlightLevel(DBItem::strengthenOf(piece));
    if (!step) return;
    next.show(*item, exchanged(attributes, step->from.attrMap, step->to.attrMap));
    next.highlightLevel(step->to.lv);
}

void LayerStrengthen::refreshAdvanced() {
    Node& view = root().need("AdvancedNode");
    const Row piece = selectedPiece();
    const ItemConfig_t* item = DBItem::configOf(piece);
    const ItemConfig_t* better = item ? ItemConfig::sharedInstance()->getItemConfig(item->qualityNext) : nullptr;
    // The button only asks whether a better item exists. Whether the strengthen level suffices is
    // tested in advance().
    view.need<Button>("AdvancedBtn").setEnabled(better != nullptr);
    view.need("jinjieText1").setVisible(!item || better);
    view.need("jinjieText2").setVisible(item && !better);
    showCost(view, better ? item->qualityItem : ItemMap{}, kCostButton);

    const auto [now, next] = emptyColumns(view);
    if (!item) return;
    const AttrMap attributes = DBItem::sharedInstance()->getItemAttr(piece);
    now.show(*item, attributes);
    now.showLevel(DBItem::strengthenOf(piece));
    if (!better) return;
    // Only the two items' own attributes are exchanged. The strengthen level is carried over, so
    // both columns show the same one.
    next.show(*better, exchanged(attributes, item->attrMap, better->attrMap));
    next.showLevel(DBItem::strengthenOf(piece));
}

void LayerStrengthen::strengthen(int mostLevels) {
    const Row piece = selectedPiece();
    int gained = 0;
    // Each turn looks up its own step and pays that level's price, and the first failure ends the
    // loop. If a press for five levels can pay for three, those three are kept and paid for.
    idle_ = false;
    while (gained < mostLevels && strengthenOnce(piece)) ++gained;
    // Must come before refresh, which does nothing while the flag is false.
    idle_ = true;
    if (gained == 0) return;
    refresh();
    refreshZl();
    // Started after the redraw, which clears and refills this column.
    PieceColumn(root().need("StrengthenNode"), "now").icon().setEffectQh("strengthen");
}

void LayerStrengthen::advance() {
    const Row piece = selectedPiece();
    const ItemConfig_t* item = DBItem::configOf(piece);
    // Tested before any payment, since removing the items is the first step that cannot be taken
    // back here.
    if (!item || !item->isQualityNext(DBItem::strengthenOf(piece))) return;
    idle_ = false;
    const bool paid = removeItemsFromBag(item->qualityItem, true);
    if (paid) {
        // `item` still points to the old quality's config, so the price added to the used items is
        // the one just paid. The statistics at the end look the config up again through the piece.
        DBItem::sharedInstance()->advancedUpToItem(piece, item->qualityNext);
        DBItem::sharedInstance()->itemUsedAdd(piece, item->qualityItem);
    }
    idle_ = true;
    if (!paid) return;
    refresh();
    refreshZl();
    PieceColumn(root().need("AdvancedNode"), "now").icon().setEffectQh("advanced");
    SDKManager::getInstance()->staticsEvents("advanced", "advanced", std::to_string(DBItem::configOf(piece)->quality));
}

}  // namespace pelmora

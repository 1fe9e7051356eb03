// What each tab of the VIP centre shows.
#include <fmt/format.h>

#include "config/tables/LanguageConfig.h"
#include "config/tables/ResourcesConfig.h"
#include "config/values/Arithmetic.h"
#include "config/values/ToolUtil.h"
#include "db/records/DBUser.h"
#include "db/records/DBVip.h"
#include "engine/ui/Digits.h"
#include "screens/LayerShopVip.h"
#include "screens/VipClaims.h"
#include "shell/services/TimeManager.h"

namespace pelmora {
using namespace engine;

namespace {

// kNext, kPrevious and kClaimGift come to 30, 31 and 32 and, like kClaimEnergy below, must equal
// the button tags that buttonClick switches on in LayerShopVip.cpp.
enum LevelsTag { kPerksLevel = 8, kGiftLevel = 11, kFirstGift = 20, kNext = 30, kPrevious, kClaimGift, kPages = 40 };
enum TimedTag { kOffline = 1, kOnline = 2, kOnlineHint = 11, kTimedText = 21, kEnergyIcon = 30, kClaimEnergy = 200 };
// 100 is also the tag that buttonClick takes for a top-up. Top-up cells keep it, while bag and
// online cells replace it with the claim tag of their list.
enum CellTag { kStamp = 0, kCellFrame = 1, kCellButton = 100 };
// Body and icon are both 2: the body is looked up in the cell, the icon in the body.
enum TopUpTag { kTopUpBody = 2, kTopUpIcon = 2, kTopUpTitle = 10, kTopUpText = 11 };
enum BagTag { kFirstBagSlot = 2, kCondition = 5, kClaimsLeft = 7 };
enum OnlineTag { kFirstOnlineSlot = 10, kDuration = 31 };

constexpr int kListTag = 1;
constexpr int kGiftSlots = 5;
constexpr int kCellSlots = 3;
constexpr float kCellGap = 20;
constexpr float kListMargin = 10;
constexpr float kPerksFontSize = 20;
// The timer is started and stopped by this name, so showPage can end it without holding a handle.
constexpr char kClockTimer[] = "LayerShopVip::updateTime";

std::string timeText(int seconds) {
    char text[32];
    DBUser::formatTime(seconds, text, sizeof text);
    return text;
}

Ref<Node> makePerksPage(const Vip_t& level, Size size) {
    auto page = make<Node>();
    Text& perks = page->add<Text>(word(level.desc), kPerksFontSize);
    perks.setSize(size);
    perks.setAlign(Align::Centre);
    perks.setOutline(kBlack, 2);
    perks.setPosition(size.centre());
    return page;
}

void fillTopUp(Node& cell, const Topup_t& offer) {
    cell.need("first").setVisible(DBVip::getInstance()->isTopupFist());
    Node& body = cell.need(kTopUpBody);
    Sprite& icon = body.need<Sprite>(kTopUpIcon);
    icon.setImage(resource(offer.icon));
    icon.setScale(ItemIcon::kSmallScale);
    body.need<Text>(kTopUpTitle).setText(word(offer.title));
    std::string text = word(offer.desc);
    // Only the first bar becomes a line break: "a|b|c" is shown as "a" above "b|c".
    if (const auto bar = text.find('|'); bar != std::string::npos) text[bar] = '\n';
    body.need<Text>(kTopUpText).setText(text);
    body.need<Button>(kCellButton).setTitle(ToolUtil::FillNumbers(word("vip_info_1"), {offer.yuan}));
}

void showCellClaim(Node& cell, int buttonTag, Claim claim) {
    showClaim(cell.need<Button>(buttonTag), claim);
    cell.need(kStamp).setVisible(claim == Claim::Taken);
}

void centreOnFirstUntaken(ScrollView& view, float seconds) {
    for (const auto& cell : view.content().children()) {
        // The stamp doubles as the taken flag, so showCellClaim must have run on the cells before.
        // If all are stamped, the view does not scroll.
        if (cell->need(kStamp).visible()) continue;
        // Positions count from the bottom and scroll offsets from the top. In content 900 high, a
        // cell at 300 lies 600 from the top; for a view 400 high the offset is 600 - 200 = 400.
        const float fromTop = view.content().size().height - cell->position().y;
        return view.scrollToOffset(fromTop - view.size().height / 2, seconds);
    }
}

}  // namespace

// Every cell and its button carry their entry.
template <class Entry, class Fill>
void LayerShopVip::updateScrollView(ScrollView& view, const std::vector<Entry>& entries, const Grid& grid, Fill fill) {
    // Rounds up to whole rows: 7 entries in 3 columns give (7 + 2) / 3 = 3. A short list is still
    // laid out over fewestRows, so its entries start at the top.
    const int rows = std::max((static_cast<int>(entries.size()) + grid.columns - 1) / grid.columns, grid.fewestRows);
    Vec2 size{0, 0};
    view.setScrollBarOpacity(0);
    view.content().removeAllChildren();
    for (int index = 0; const Entry& entry : entries) {
        Layout& cell = view.content().add<Layout>(grid.cellLayout);
        enableOutlineChildrens(cell);
        addAllTouchEvent(cell);
        size = cell.need(kCellFrame).size().toVec();
        // Rows count down from the top. With 3 columns and 3 rows, index 4 gives {1, 2}; for a
        // cell of 100 by 80 its centre is then 1 * 120 + 50 = 170 across and 2 * 100 - 40 = 160
        // up.
        const Vec2 place{index % grid.columns, rows - index / grid.columns};
        cell.setPosition(place * (size + kCellGap) + Vec2{size.x, -size.y} / 2.f);
        // This also advances the loop, so it has to follow the placement. Names start at cell1.
        cell.setName(fmt::format("cell{}", ++index));
        // The cell keeps the entry's address, so the entries must outlive the cells; a temporary
        // vector would not do.
        cell.setUserData(&entry);
        // Has to come before fill, which may give the button another tag and so make it impossible
        // to find by kCellButton.
        cell.need(kCellButton).setUserData(&entry);
        fill(cell, entry);
    }
    view.setContentSize({view.size().width, static_cast<float>(rows) * (size.y + kCellGap) + kListMargin});
}

void LayerShopVip::showPage() {
    // Both the list pointer and the timer belong to a single tab. They are cleared on each redraw
    // and set again only by the page that needs them, so update and the clock do not work on a
    // page that is gone from view.
    cumulativeList_ = nullptr;
    stopTimer(kClockTimer);
    const VipConfig& vip = *VipConfig::getInstance();
    switch (tab_) {
        case kLevels:
            return showLevels();
        case kTopUp:
            return showTopUps();
        case kOnceBags:
            return showBags(vip.oncebags());
        case kCumulativeBags:
            return showBags(vip.cumulativebags());
    }
    // Only the online and energy tabs get this far, and without server time neither is filled.
    if (Node* part = timedPart()) tab_ == kOnlineTime ? showOnlineRewards(*part) : showEnergy(*part);
}

PageView& LayerShopVip::levelPages() const {
    return page().need<PageView>(kPages);
}

void LayerShopVip::showLevels() {
    const VipConfig& vip = *VipConfig::getInstance();
    // The page count is the index of the next level to add, so the loop stops at the end of the
    // table and a later visit adds nothing.
    PageView& pages = levelPages();
    while (const Vip_t* level = vip.getVipLv(pages.pageCount())) pages.addPage(makePerksPage(*level, pages.size()));
    // Levels count from 1 and pages from 0, so level 3 opens page 2. Below level 1 the current
    // page stays.
    if (const Vip_t* reached = vip.getVipCur(); reached && reached->lv >= 1) pages.scrollToPage(reached->lv - 1);
    call_PageView();
}

void LayerShopVip::call_PageView() {
    // update compares against this value, so storing it first keeps the same page from being
    // filled again on every update.
    shownLevelPage_ = levelPages().currentPage();
    // An arrow is greyed and disabled together. On page 0 of 12 only the next arrow works, on page
    // 11 only the previous one.
    const auto offerArrow = [this](int tag, bool leadsOn) {
        page().need<Button>(tag).setEnabled(leadsOn);
        page().need(tag).setGrey(!leadsOn);
    };
    offerArrow(kNext, shownLevelPage_ + 1 < levelPages().pageCount());
    offerArrow(kPrevious, shownLevelPage_ > 0);

    const Vip_t* level = VipConfig::getInstance()->getVipLv(shownLevelPage_);
    for (const int tag : {kPerksLevel, kGiftLevel})
        page().need<Digits>(tag).setText(std::to_string(level ? level->lv : 0));
    showRewards(page(), kFirstGift, kGiftSlots, level ? level->item : ItemMap{});
    // If no level belongs to the page, it shows level 0, no rewards and a gift that cannot be
    // claimed yet.
    showCellClaim(page(), kClaimGift, level ? VipClaims::levelGift(*level) : Claim::NotYet);
}

void LayerShopVip::showTopUps() {
    // The list is rebuilt on every visit, which is how the first top-up mark goes away after a
    // purchase.
    updateScrollView(page().need<ScrollView>(kListTag), VipConfig::getInstance()->topups(),
                     {3, 2, "UINode/Community/nodechild/NodeShopVip_cz.csb"}, fillTopUp);
}

void LayerShopVip::showBags(const std::vector<Oncebag_t>& bags) {
    ScrollView& view = page().need<ScrollView>(kListTag);
    const int buttonTag = kListClaimBase + tab_;
    // Cells are built once per list; later calls only renew their state, so a claim does not
    // rebuild the list.
    if (view.content().children().empty()) {
        updateScrollView(view, bags, {2, 2, "UINode/Community/nodechild/NodeShopVip_dzcz.csb"},
                         [&](Node& cell, const Oncebag_t& bag) {
                             showRewards(cell, kFirstBagSlot, kCellSlots, bag.item);
                             // showCellClaim looks the button up by this tag in the loop below,
                             // and buttonClick recognises the claim by it.
                             cell.need(kCellButton).setTag(buttonTag);
                         });
    }
    const bool once = tab_ == kOnceBags;
    // Hands the list to update, which shows or hides the end hint as it scrolls.
    if (!once) cumulativeList_ = &view;
    for (const auto& cell : view.content().children()) {
        const Oncebag_t& bag = *cell->userData<const Oncebag_t*>();
        const auto state = once ? VipClaims::onceBag(bag) : VipClaims::cumulativeBag(bag);
        // A single bag names its price, such as 30; a cumulative one shows progress, such as
        // 30/100.
        const std::string needed = once ? std::to_string(bag.yuan) : fmt::format("{}/{}", state.points, bag.yuan);
        placeStressedLine(cell->need(kCondition), once ? "tips_oncebag" : "tips_cumulativebag", needed,
                          "tips_oncebag_yuan")
            .setAnchor({0, 0.5f});
        cell->need<Text>(kClaimsLeft).setText(fmt::format("{}/{}", state.left, bag.count));
        showCellClaim(*cell, buttonTag, state.claim);
    }
    centreOnFirstUntaken(view, kScrollSeconds);
}

Node* LayerShopVip::timedPart() const {
    const bool known = TimeManager::sharedInstance()->isGetServerTime();
    page().need(kOffline).setVisible(!known);
    page().need(kOnline).setVisible(known);
    // The result doubles as the go-ahead for showPage: null means that the offline notice is
    // showing instead.
    return known ? &page().need(kOnline) : nullptr;
}

void LayerShopVip::showOnlineRewards(Node& part) {
    constexpr int kButtonTag = kListClaimBase + kOnlineTime;
    part.need<Text>(kOnlineHint).setText(word("tips_onlinetime"));
    ScrollView& view = part.need<ScrollView>(kListTag);
    if (view.content().children().empty()) {
        updateScrollView(view, VipConfig::getInstance()->onlinetimes(),
                         {1, 3, "UINode/Community/nodechild/NodeShopVip_zxjl.csb"},
                         [](Node& cell, const Onlinetime_t& reward) {
                             showRewards(cell, kFirstOnlineSlot, kCellSlots, reward.item);
                             // The configured time is turned into seconds: 30 becomes 1800 before
                             // formatting.
                             cell.need<Text>(kDuration).setText(timeText(cappedProduct(reward.time, 60)));
                             cell.need(kCellButton).setTag(kButtonTag);
                         });
    }
    for (const auto& cell : view.content().children()) {
        showCellClaim(*cell, kButtonTag, VipClaims::onlineReward(*cell->userData<const Onlinetime_t*>()));
    }
    centreOnFirstUntaken(view, kScrollSeconds);
    // The callback holds a reference to part, a node of this page. showPage stops the timer before
    // it draws any tab.
    every(kClockTimer, 1, [this, &part](float) { updateTime(part); });
    // The first tick comes a second later, so the clock is filled in at once.
    updateTime(part);
}

// A new day sets the clock back, and with it whatever was ready.
void LayerShopVip::updateTime(Node& part) {
    part.need<Text>(kTimedText).setText(timeText(DBUser::sharedInstance()->getRunTime()));
    for (const auto& cell : part.need<ScrollView>(kListTag).content().children()) {
        // A ready reward keeps its button as it is; one that is taken or not yet due has it
        // disabled.
        if (VipClaims::onlineReward(*cell->userData<const Onlinetime_t*>()) == Claim::Ready) continue;
        cell->need<Button>(kListClaimBase + kOnlineTime).setEnabled(false);
    }
}

void LayerShopVip::showEnergy(Node& part) {
    showRewards(part, kEnergyIcon, 1, VipConfig::getInstance()->energyReward());
    part.need<Text>(kTimedText).setText(word("tips_energy"));
    // The time condition can be passed as true, because showPage calls this only when timedPart
    // has found server time.
    showClaim(part.need<Button>(kClaimEnergy), claimOf(DBVip::getInstance()->isEnergyUse(), true));
}

}  // namespace pelmora

/*
 * Runs the frame of the VIP centre: header, tabs, clicks, claims and red dots. setTable makes one
 * page visible and leaves its contents to showPage; a click that matches no action is tried as a
 * tab. A claim is recorded in DBVip first, then granted, and the page is drawn again from the
 * record. tabsWithClaims works from configuration and records alone, so checkRedDot can answer
 * while no centre is open.
 */
#include "screens/LayerShopVip.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "config/ShellLink.h"
#include "config/tables/LanguageConfig.h"
#include "config/values/ToolUtil.h"
#include "db/Bag.h"
#include "db/records/DBUser.h"
#include "db/records/DBVip.h"
#include "engine/ui/Digits.h"
#include "engine/ui/LoadingBar.h"
#include "screens/VipClaims.h"
#include "screens/widgets/Marks.h"
#include "shell/MainScene.h"
#include "shell/services/TimeManager.h"
#include "shell/tips/SceneLayerTop.h"

namespace pelmora {
using namespace engine;

namespace {

enum RootTag { kTitlePlate = 1, kHeader = 2, kTabList = 4, kFirstPage = 5 };
enum HeaderTag { kBar = 4, kNextBadge = 6, kLevel = 7, kNextLevel = 8, kNextText = 10, kAmounts = 11 };
enum TabTag { kSelectedLook = 1, kLabel = 2 };
enum ButtonTag { kNextPage = 30, kPreviousPage = 31, kClaimGift = 32, kTakeTopUp = 100, kClaimEnergy = 200 };
constexpr int kTitleTag = 9;
constexpr int kEndHintTag = 10;
constexpr Vec2 kRedDotOffset{10, 10};

// The top-up tab is not examined, since what it offers has to be bought and not claimed.
std::set<int> tabsWithClaims() {
    const VipConfig& vip = *VipConfig::getInstance();
    std::set<int> tabs;
    const auto note = [&tabs](int tab, Claim claim) {
        if (claim == Claim::Ready) tabs.insert(tab);
    };
    for (const auto& level : vip.levels()) note(LayerShopVip::kLevels, VipClaims::levelGift(level));
    for (const auto& bag : vip.oncebags()) note(LayerShopVip::kOnceBags, VipClaims::onceBag(bag).claim);
    for (const auto& bag : vip.cumulativebags())
        note(LayerShopVip::kCumulativeBags, VipClaims::cumulativeBag(bag).claim);
    if (LayerShopVip::checkRedDotOnlineRewards()) tabs.insert(LayerShopVip::kOnlineTime);
    note(LayerShopVip::kEnergy,
         claimOf(DBVip::getInstance()->isEnergyUse(), TimeManager::sharedInstance()->isGetServerTime()));
    return tabs;
}

}  // namespace

bool LayerShopVip::checkRedDotOnlineRewards() {
    const auto isReady = [](const Onlinetime_t& reward) { return VipClaims::onlineReward(reward) == Claim::Ready; };
    // Without server time the answer is false, whatever the rewards say.
    return TimeManager::sharedInstance()->isGetServerTime() &&
           std::ranges::any_of(VipConfig::getInstance()->onlinetimes(), isReady);
}

bool LayerShopVip::checkRedDot() {
    const std::set<int> tabs = tabsWithClaims();
    const bool online = tabs.contains(kOnlineTime);
    // While the centre is closed this can only hide the online rewards of the main scene; showing
    // them takes an open centre. Without server time the scene is left as it is.
    if (MainScene::s_pInstance && TimeManager::sharedInstance()->isGetServerTime() && (s_instance || !online)) {
        MainScene::s_pInstance->setOnlineRewardsVisible(online);
    }
    // The tab nodes are tagged with the Tab values themselves. With no open centre the loop ends
    // before its first pass.
    for (int tab = kLevels; s_instance && tab <= kEnergy; ++tab) {
        showRedDot(s_instance->root().need(kTabList).need(tab), tabs.contains(tab), kRedDotOffset);
    }
    return !tabs.empty();
}

LayerShopVip::LayerShopVip() : UIBase(PanelId::ShopVip, "UINode/Community/LayerShopVip.csb") {
    // create returns null as long as this is set, which keeps a second centre from being made.
    s_instance = this;
}

LayerShopVip::~LayerShopVip() {
    if (s_instance == this) s_instance = nullptr;
}

bool LayerShopVip::init() {
    if (!UIBase::init()) return false;
    setBlackBG(true);
    setUpdating(true);
    refresh();
    // tab_ is still 0 here, so setTable does not mistake this for a repeat and draws the first
    // page.
    setTable(kLevels);
    checkRedDot();
    return true;
}

void LayerShopVip::openLayer(int tab) {
    // A tab of 0 is out of range for setTable, so the levels page chosen by init stays.
    setTable(tab);
}

void LayerShopVip::refresh() {
    const VipConfig& vip = *VipConfig::getInstance();
    const int total = DBUser::sharedInstance()->getUsedRMB();
    const Vip_t* level = vip.getVipLvExp(total);
    const Vip_t* next = vip.getVipLvNext(level);
    // level is null below the first level, and the header then shows level 0.
    const int reached = level ? level->exp : 0;

    Node& header = root().need(kHeader);
    header.need<Digits>(kLevel).setText(std::to_string(level ? level->lv : 0));
    header.need<Digits>(kNextLevel).setText(next ? std::to_string(next->lv) : "");
    header.need(kNextLevel).setVisible(next != nullptr);
    header.need(kNextBadge).setVisible(next != nullptr);
    header.need<Text>(kNextText).setText(next ? ToolUtil::FillNumbers(word("text_viplv"), {next->exp - total, next->lv})
                                              : word("text_viplvMax"));
    // With 30 spent and the next level at 100, this reads 30/100, the bar stands at 30 and the
    // text above asks for 70 more. At the top level both sides show that level's own threshold and
    // the bar is full.
    header.need<Text>(kAmounts).setText(fmt::format("{}/{}", next ? total : reached, next ? next->exp : reached));
    // Also keeps the division below from meeting a threshold of 0.
    const bool climbing = next && next->exp > 0;
    header.need<LoadingBar>(kBar).setPercent(
        climbing ? 100.f * static_cast<float>(total) / static_cast<float>(next->exp) : 100);
}

Node& LayerShopVip::page() const {
    // Page tags run parallel to the tabs: kOnceBags is 1003, so its page is 5 + 1003 - 1001 = 7.
    return root().need(kFirstPage + tab_ - kLevels);
}

void LayerShopVip::setTable(int tab) {
    // Rejecting every other value lets buttonClick pass on any tag that it does not know.
    if (tab == tab_ || tab < kLevels || tab > kEnergy) return;
    tab_ = tab;
    Node& tabs = root().need(kTabList);
    for (int each = kLevels; each <= kEnergy; ++each) {
        tabs.need(each).need(kSelectedLook).setVisible(each == tab);
        tabs.need(each).need(kLabel).setVisible(each != tab);
        root().need(kFirstPage + each - kLevels).setVisible(each == tab);
    }
    // The label of the chosen tab has just been hidden, but its text still serves as the title.
    root().need(kTitlePlate).need<Text>(kTitleTag).setText(tabs.need(tab).need<Text>(kLabel).text());
    root().need("info_back").setVisible(tab == kLevels || tab == kOnlineTime || tab == kEnergy);
    showPage();
}

void LayerShopVip::update(float) {
    // The page can also change by a swipe or a running scroll, with no click to report it, so it
    // is compared on each update.
    if (tab_ == kLevels && levelPages().currentPage() != shownLevelPage_) call_PageView();
    if (cumulativeList_)
        page().need(kEndHintTag).setVisible(cumulativeList_->offset() + 1 < cumulativeList_->maxOffset());
}

void LayerShopVip::buttonClick(Button& sender, TouchEvent) {
    switch (sender.tag()) {
        case kNextPage:
            return levelPages().scrollToPage(shownLevelPage_ + 1);
        case kPreviousPage:
            return levelPages().scrollToPage(shownLevelPage_ - 1);
        case kClaimGift:
            return claimLevelGift();
        case kTakeTopUp:
            return takeTopUp(*sender.userData<const Topup_t*>());
        case kClaimEnergy:
            return claimEnergy();
        // A list's claim tag is 100 plus its tab, such as 1103 for kOnceBags, which keeps it clear
        // of the tab tags 1001 to 1006.
        case kListClaimBase + kOnceBags:
        case kListClaimBase + kCumulativeBags:
        case kListClaimBase + kOnlineTime:
            return claimFromList(sender);
    }
    if (sender.name() == "downBtn" && cumulativeList_) cumulativeList_->scrollToPercent(100, kScrollSeconds);
    setTable(sender.tag());
}

void LayerShopVip::takeTopUp(const Topup_t& offer) {
    VipConfig::getInstance()->buyOrder(&offer, offer.yuan, [&](const std::string& answer) {
        if (answer != kOrderPaid) return;
        SceneLayerTop::pushTipMsg(word("tips_topupyuan"));
        addItemsToBag(offer.item, true);
        // The first top-up grants the same items a second time, so an offer of 60 brings 120. The
        // flag is read before setTopupFistSave stores the offer.
        if (DBVip& record = *DBVip::getInstance(); record.isTopupFist()) {
            addItemsToBag(offer.item, true);
            record.setTopupFistSave(offer.id);
        }
        // Must precede refresh, which reads the spent total to work out the level and the bar.
        DBUser::sharedInstance()->addUsedRMB(offer.yuan);
        refresh();
        showPage();
        checkRedDot();
    });
}

void LayerShopVip::claimLevelGift() {
    // The page number serves as the index into the level table; an index with no level yields null
    // and claims nothing.
    const Vip_t* level = VipConfig::getInstance()->getVipLv(shownLevelPage_);
    if (!level) return;
    DBVip::getInstance()->setVipSave(level->lv);
    claim(level->item);
    call_PageView();
}

void LayerShopVip::claimFromList(const Node& button) {
    DBVip& record = *DBVip::getInstance();
    // The type of the button's entry tells the lists apart. Both kinds of bag share Oncebag_t, so
    // for them tab_ decides which count goes up.
    if (const auto* reward = button.userData<const Onlinetime_t*>()) {
        record.addOnlinetimeUse(reward->id);
        claim(reward->item);
    } else if (const auto* bag = button.userData<const Oncebag_t*>()) {
        tab_ == kOnceBags ? record.addOncebagCount(bag->id) : record.addCumulativebagCount(bag->id);
        claim(bag->item);
    }
    showPage();
}

void LayerShopVip::claimEnergy() {
    DBVip::getInstance()->setEnergyUse(true);
    claim(VipConfig::getInstance()->energyReward());
    showPage();
}

// Callers update DBVip before they come here, so the reward already counts as taken when the red
// dots are refreshed.
void LayerShopVip::claim(const ItemMap& reward) {
    grantReward(reward);
    shellLink().refreshRedDot();
}

}  // namespace pelmora

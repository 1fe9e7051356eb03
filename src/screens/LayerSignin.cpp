/*
 * Draws the month's calendar of daily rewards and the list of rewards for a total of signed days.
 * init fills both lists, then picks the free day, and only then sets the count and the buttons,
 * which depend on it. A tap on a day, the sign button and the fill-in button all end in
 * callback_itemClick, which checks canSign, records the day, grants the reward and updates the
 * panel. today_ is fixed at opening, so each of these paths, and the claim of a cumulative reward,
 * first asks turnedOver whether the calendar is still current.
 */
#include "screens/LayerSignin.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "config/tables/GiftbagConfig.h"
#include "config/tables/LanguageConfig.h"
#include "config/tables/ResourcesConfig.h"
#include "config/values/ToolUtil.h"
#include "db/Bag.h"
#include "db/records/DBUser.h"
#include "engine/ui/Digits.h"
#include "engine/ui/ListView.h"
#include "screens/LayerGiftbag.h"
#include "screens/LayerPracticeDayDesc.h"
#include "screens/widgets/Prices.h"
#include "screens/widgets/Rewards.h"
#include "shell/MainScene.h"
#include "shell/NodeUtil.h"
#include "shell/PanelManager.h"
#include "shell/course/TutorialNode.h"
#include "shell/services/TimeManager.h"

namespace pelmora {
using namespace engine;

namespace {

enum RootTag {
    kPriceIcon = 4,
    kFillIn = 5,
    kUpdateHome = 8,
    kCumulativeList = 20,
    kCalendar = 21,
    kSignedCount = 30,
    kPriceText = 33,
    kSign = 40,
};
enum DayTag { kIconHolder = 1, kDayText = 2, kStamp = 3 };
// kClaim and kDaysNeeded are both 2: the button is a child of the chest, the number a child of the
// cell.
enum CumulativeTag { kChest = 1, kClaim = 2, kChestPicture = 3, kDaysNeeded = 2, kTakenMark = 12 };

constexpr int kHintRingTag = 1000;
constexpr int kOpenedByItself = 1;
constexpr int kWeek = 7;
constexpr int kFewestWeeks = 2;
constexpr float kDaySize = 110;
constexpr float kDayIconScale = 0.9f;
constexpr char kLight[] = "effect_light";

DBUser& user() {
    return *DBUser::sharedInstance();
}

int signedDays() {
    return static_cast<int>(user().getSigninDayCount().size());
}

bool isClaimable(const SigninLj_t& reward) {
    // A reward for 7 days opens with the seventh signed day and stays claimable until it is taken,
    // even if more days have been signed since.
    return !user().isSigninLjTo(reward.day) && reward.day <= signedDays();
}

void showLight(Node& node, bool shown, Vec2 position = {}, float scale = 1) {
    // The effect is found again by its name, so repeated calls neither stack a second light nor
    // fail when there is none to remove.
    Node* lit = node.child(kLight);
    if (lit && !shown) lit->removeFromParent();
    if (lit || !shown) return;
    const auto light = ToolUtil::CreatEffect(kLight, false, 1.f / 15);
    light->setName(kLight);
    light->setPosition(position);
    light->setScale(scale);
    node.addChild(light);
}

void showHintRing(Node& button, bool shown) {
    if (!shown) return button.removeChild(kHintRingTag);
    // Keeps one ring per button, however often the buttons are updated.
    if (button.child(kHintRingTag)) return;
    const auto ring = TutorialNode::createTipAni();
    ring->setTag(kHintRingTag);
    ring->setPosition(button.size().centre());
    button.addChild(ring);
}

}  // namespace

LayerSignin::LayerSignin() : UIBase(PanelId::Signin, "UINode/Community/LayerSignin.csb") {}

bool LayerSignin::init() {
    if (!UIBase::init()) return false;
    setBlackBG(true);
    SysTime_t now;
    TimeManager::sharedInstance()->getSysTime(now);
    today_ = now.day;

    fillCumulativeList();
    fillCalendar(TimeManager::getDaysInMonth(now.year, now.month));
    offerFreeDay();
    for (const auto& [id, part] : SigninConfig::getInstance()->needItem()) {
        showItemPicture(root().need<Sprite>(kPriceIcon), id);
        root().need<Text>(kPriceText).setText(std::to_string(part.count.getInt()));
    }
    showSignedCount();
    updateSignedSupplement();
    updateSigninLj();
    return true;
}

void LayerSignin::fillCumulativeList() {
    ListView& list = root().need<ListView>(kCumulativeList);
    list.setScrollBarOpacity(0);
    for (const SigninLj_t& reward : SigninConfig::getInstance()->cumulativeRewards()) {
        const auto cell = make<Layout>("UINode/Community/nodechild/NodeSignin_Lj.csb");
        cell->setName(fmt::format("days{}", reward.day));
        cell->setUserData(&reward);
        // signin gets only the button, so the button carries the reward as well as the cell, where
        // updateSigninLj reads it.
        cell->need(kChest).need(kClaim).setUserData(&reward);
        cell->need(kChest).need<Sprite>(kChestPicture).setImage(resource(reward.icon));
        cell->need<Digits>(kDaysNeeded).setText(std::to_string(reward.day));
        enableOutlineChildrens(*cell);
        addAllTouchEvent(*cell);
        list.addItem(cell);
    }
}

void LayerSignin::fillCalendar(int days) {
    const auto& rewards = SigninConfig::getInstance()->dailyRewards();
    // The calendar ends with the reward table: 31 days with 30 configured rewards show 30 cells.
    days = std::min(days, static_cast<int>(rewards.size()));
    // Rounds up to whole weeks: 31 days give (31 + 6) / 7 = 5.
    const int weeks = std::max(kFewestWeeks, (days + kWeek - 1) / kWeek);
    ScrollView& calendar = root().need<ScrollView>(kCalendar);
    calendar.setScrollBarOpacity(0);
    calendar.setContentSize({kWeek * kDaySize, static_cast<float>(weeks) * kDaySize});
    for (int i = 0; i < days; ++i) {
        // Rows are laid from the top down in cell units, and the half steps move to the cell's
        // centre. With 5 weeks, i = 8 gives {1, 4}, then {1.5, 3.5}, so 165 across and 385 up.
        addDay(calendar.content(), rewards[i], (Vec2{i % kWeek, weeks - i / kWeek} + Vec2{0.5f, -0.5f}) * kDaySize);
    }
}

void LayerSignin::addDay(Node& calendar, const SigninDay_t& reward, Vec2 position) {
    // Taken before the push_back at the end, so it is the index that this day will have.
    const std::size_t index = days_.size();
    Layout& cell = calendar.add<Layout>("UINode/Community/nodechild/NodeSignin_Day.csb");
    cell.setName(fmt::format("day{}", reward.day));
    cell.setPosition(position);
    placeStressedLine(cell.need(kDayText), "tips_signinDay", fmt::format(" {} ", index + 1), "tips_signinCount_day");

    ItemIcon& icon = cell.need(kIconHolder).add<ItemIcon>();
    icon.qualityLight = false;
    // A reward of several items shows just the first, but callback_itemClick grants the whole map.
    if (!reward.item.empty()) {
        const ItemData_t& shown = reward.item.begin()->second;
        icon.setItemConfigID(shown.id, std::to_string(shown.count.getInt()));
    }
    icon.setScale(kDayIconScale);
    // The callback keeps an index and not a reference, because days_ may move its elements while
    // it is still growing.
    icon.clickAction = [this, index](ItemIcon& tapped) {
        tapped.setSelected(false);
        if (isOpened()) callback_itemClick(days_[index], false);
    };
    icon.setGrey(user().isSigninDayTo(reward.day));
    cell.need(kStamp).setVisible(icon.isGrey());
    days_.push_back({&reward, &cell, &icon});
}

const LayerSignin::Day* LayerSignin::firstUnsignedDay() const {
    const auto found =
        std::ranges::find_if(days_, [](const Day& day) { return !user().isSigninDayTo(day.reward->day); });
    // Null means that every day shown is signed, or that there are none.
    return found == days_.end() ? nullptr : &*found;
}

// The free day is offered at the day's first opening, and at any opening while the month is still blank.
void LayerSignin::offerFreeDay() {
    // At a repeated opening on the same day the marker comes from the record. Otherwise the new
    // day is stored, which also makes the next opening a repeated one.
    if (user().getSigninDayCur() == today_) {
        marker_ = user().getSigninDayLast();
    } else {
        user().setSigninDayCur(today_);
    }
    // The marker -1 is what grants a free day. freeDay_ points into days_, so the calendar has to
    // be complete by now: adding another day could move the elements.
    freeDay_ = marker_ == -1 ? firstUnsignedDay() : nullptr;
    if (!freeDay_) return;
    // canSign accepts a free sign only for the day that equals the marker.
    marker_ = freeDay_->reward->day;
    showLight(*freeDay_->icon, true, freeDay_->icon->size().centre(), 1.2f);

    ScrollView& calendar = root().need<ScrollView>(kCalendar);
    const float height = calendar.content().size().height;
    // The pointer difference is the day's index, so the first row gets the upward shift and later
    // rows the downward one.
    const float focus = freeDay_->cell->position().y + (freeDay_ - days_.data() < kWeek ? 50 : -25);
    // In content 550 high, a cell at 385 has its focus at 360 and scrolls to (550 - 360) / 550 *
    // 100, about 35 percent.
    calendar.scrollToPercent((height - focus) / height * 100, 0.2f);
}

bool LayerSignin::canSign(const Day& day, bool fillIn) const {
    const int number = day.reward->day;
    // With the marker at 9 on the 12th, day 9 can be signed free and an unsigned 10 to 12 only by
    // filling in. Days 8 and 13 are refused either way.
    return marker_ <= number && number <= today_ && !user().isSigninDayTo(number) && (fillIn || number == marker_);
}

// The day is recorded before its reward is given, so that a game cut off in between never gives it twice.
void LayerSignin::callback_itemClick(const Day& day, bool fillIn) {
    if (turnedOver() || !canSign(day, fillIn)) return;
    user().addSigninDay(day.reward->day);
    grantReward(day.reward->item);
    day.cell->need(kStamp).setVisible(true);
    day.icon->setEnabled(false);
    day.icon->setGrey(true);
    showLight(*day.icon, false);
    // Cleared before the updates below, which read it to switch from the sign button to the
    // fill-in button. day may refer to the same element; it stays valid, since only the pointer is
    // reset.
    freeDay_ = nullptr;
    showSignedCount();
    updateSignedSupplement();
    updateSigninLj();
}

void LayerSignin::fillInMissedDay() {
    if (turnedOver()) return;
    const Day* day = firstUnsignedDay();
    // Payment is the last condition, so nothing is taken for a day that cannot be signed, and a
    // failed payment signs nothing.
    if (day && canSign(*day, true) && removeItemsFromBag(SigninConfig::getInstance()->needItem(), true)) {
        callback_itemClick(*day, true);
    }
}

void LayerSignin::signin(Button& button) {
    const SigninLj_t& reward = *button.userData<const SigninLj_t*>();
    if (turnedOver()) return;
    // A reward that is taken or not yet reached explains its rules instead of being granted.
    if (!isClaimable(reward)) return LayerPracticeDayDesc::show(word(reward.guize)).setTitle(word("signin gift words"));
    // Recorded before the grant, in the same order as a signed day.
    user().addSigninLj(reward.day);
    grantReward(reward.item);
    button.setEnabled(false);
    updateSigninLj();
}

// A new month, begun while the calendar is open, empties the record that it shows: the open calendar would sign
// last month's days into the new one, up to the last day. It makes way for this month's instead.
bool LayerSignin::turnedOver() {
    // offerFreeDay stored today_ at opening, so a difference means that the record has since moved
    // on.
    if (user().getSigninDayCur() == today_) return false;
    // The base version is called by name, because the override in this class could also open a
    // gift bag.
    UIBase::closeBtnClick();
    // Passes on how the panel was opened and leaves 0 behind, so a later close of this one does
    // not count as opened by itself.
    PanelManager::sharedInstance()->openPanel(PanelId::Signin, std::exchange(openedBy_, 0));
    return true;
}

void LayerSignin::buttonClick(Button& sender, TouchEvent) {
    if (sender.tag() == kSign && freeDay_) callback_itemClick(*freeDay_, false);
    if (sender.tag() == kFillIn) fillInMissedDay();
    if (sender.tag() == kClaim) signin(sender);
    if (sender.tag() == kUpdateHome && MainScene::s_pInstance) {
        MainScene::s_pInstance->setSigninVisible(user().isUseCanSignin());
    }
}

void LayerSignin::closeBtnClick() {
    UIBase::closeBtnClick();
    if (openedBy_ == kOpenedByItself) LayerGiftbag::OpenGift(GiftbagConfig::getInstance()->open().getGiftbag());
}

void LayerSignin::showSignedCount() {
    placeStressedLine(root().need(kSignedCount), "tips_signinCount", std::to_string(signedDays()),
                      "tips_signinCount_day")
        .setAnchor({0, 0.5f});
}

void LayerSignin::updateSignedSupplement() {
    const bool free = freeDay_ != nullptr;
    Node& sign = root().need(kSign);
    sign.setVisible(free);
    showHintRing(sign, free);
    // Sign button and paid fill-in exclude each other: the price shows only once there is no free
    // day left to take.
    for (const int tag : {kFillIn, kPriceIcon, kPriceText}) root().need(tag).setVisible(!free);

    // On the 12th with 9 signed days, 3 are missing. The lower bound keeps the number from going
    // negative when more days are signed than have passed.
    const int missed = std::max(0, today_ - signedDays());
    Button& fillIn = root().need<Button>(kFillIn);
    fillIn.setTitle(ToolUtil::FillNumbers(word("tips_signinFill"), {missed}));
    fillIn.setEnabled(missed > 0);
    showHintRing(fillIn, missed > 0);
}

void LayerSignin::updateSigninLj() {
    for (const auto& cell : root().need<ListView>(kCumulativeList).items()) {
        const SigninLj_t& reward = *cell->userData<const SigninLj_t*>();
        const bool taken = user().isSigninLjTo(reward.day);
        cell->need(kTakenMark).setVisible(taken);
        cell->need(kChest).need(kChestPicture).setGrey(taken);
        // Called for every cell on each update, so the light goes out once the reward is taken and
        // comes on as soon as the count reaches it.
        showLight(*cell, isClaimable(reward), cell->size().centre() - Vec2{0, 10}, 1.35f);
    }
}

}  // namespace pelmora

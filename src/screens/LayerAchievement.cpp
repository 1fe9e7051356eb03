/*
 * Shows one group of achievements at a time and pays out their rewards. setTable() sorts the
 * group's entries into listed_, and from then on row i stands for listed_[i]. A claim changes the
 * entry's state, after which refresh() updates buttons, stamps and red dots; the rows keep their
 * places until another tab is chosen. listed_ and the claim buttons hold pointers into
 * AchievementConfig's entries, not copies.
 */
#include "screens/LayerAchievement.h"

#include <algorithm>

#include "config/tables/AchievementConfig.h"
#include "config/tables/ResourcesConfig.h"
#include "db/Bag.h"
#include "screens/widgets/Marks.h"
#include "screens/widgets/Rewards.h"
#include "shell/services/AudioResource.h"

namespace pelmora {
using namespace engine;

namespace {

enum RootTag { kTabList = 2, kRowList = 3, kClaimAll = 50 };
enum TabTag { kSelectedLook = 1, kUnselectedLook = 2 };
enum RowTag { kPicture = 2, kPictureHolder = 10, kFirstSlot = 11, kClaim = 20, kTitle = 30, kText = 31, kStamp = 100 };

constexpr int kTabBase = 1000;  // plus the group
constexpr int kFirstTab = kTabBase + kDailyAchievements;
constexpr int kLastTab = kTabBase + kCounterAchievements;
constexpr int kSlots = 3;
constexpr Vec2 kRedDotOffset{10, 10};

bool isClaimable(const AchievementDec_t& entry) {
    return entry.state == AchievementState::Reached;
}

// One pass per state keeps the group's own order within each state: entries that are Open,
// Reached, Claimed, Reached come out as second, fourth, first, third. A null group gives an empty
// list.
std::vector<AchievementDec_t*> inListOrder(Achievement_t* group) {
    std::vector<AchievementDec_t*> entries;
    if (!group) return entries;
    for (const auto state : {AchievementState::Reached, AchievementState::Open, AchievementState::Claimed}) {
        for (AchievementDec_t& entry : group->entries) {
            if (entry.state == state) entries.push_back(&entry);
        }
    }
    return entries;
}

void fillRow(Node& row, AchievementDec_t& entry) {
    row.setVisible(true);
    row.need<Text>(kTitle).setText(entry.title + entry.percent);
    row.need<Text>(kText).setText(entry.desc);
    Sprite& picture = row.need(kPictureHolder).need<Sprite>(kPicture);
    picture.setVisible(!entry.icon.empty());
    picture.setImage(resource(entry.icon));
    showRewards(row, kFirstSlot, kSlots, entry.item);
    // buttonClick() reads this back as an AchievementDec_t*, so the two types must stay the same.
    row.need(kClaim).setUserData(&entry);
}

void claim(AchievementDec_t& entry) {
    // The claim-all button passes in every listed entry, so this check is what keeps open and
    // already claimed ones from paying out.
    if (!isClaimable(entry)) return;
    // Marked and saved before the reward is added, so whatever the bag change sets off already
    // finds the entry claimed.
    entry.state = AchievementState::Claimed;
    entry.save();
    addItemsToBag(entry.item, true);
}

}  // namespace

bool LayerAchievement::checkRedDot() {
    AchievementConfig& achievements = *AchievementConfig::getInstance();
    achievements.execute();
    bool anyClaimable = false;
    for (const auto& [id, group] : achievements.groups()) {
        const bool claimable = std::ranges::any_of(group.entries, isClaimable);
        // The loop goes on after the first hit, because every tab needs its own dot set or
        // cleared.
        anyClaimable |= claimable;
        // Without an open panel there are no tabs to mark, but the answer is still worked out.
        Node* tab = s_instance ? s_instance->root().need(kTabList).find(kTabBase + id) : nullptr;
        if (tab) showRedDot(*tab, claimable, kRedDotOffset);
    }
    return anyClaimable;
}

LayerAchievement::LayerAchievement() : UIBase(PanelId::Achievement, "UINode/Community/LayerAchievement.csb") {
    s_instance = this;
}

LayerAchievement::~LayerAchievement() {
    // If a newer panel has registered itself meanwhile, its entry has to stay.
    if (s_instance == this) s_instance = nullptr;
}

bool LayerAchievement::init() {
    if (!UIBase::init()) return false;
    setBlackBG(true);
    rows_ = &root().need<ListView>(kRowList);
    rows_->setScrollBarOpacity(0);
    checkRedDot();  // first, so that what it finds reached is listed at the top
    setTable(kFirstTab);
    return true;
}

void LayerAchievement::setTable(int tab) {
    // Tabs are button tags, 1000 plus the group. Anything outside the range leaves the present tab
    // as it is, which covers an opening argument of 0 and taps on buttons that are not tabs.
    if (tab == tab_ || tab < kFirstTab || tab > kLastTab) return;
    tab_ = tab;
    for (const auto& button : root().need<ListView>(kTabList).items()) {
        button->need(kSelectedLook).setVisible(button->tag() == tab);
        button->need(kUnselectedLook).setVisible(button->tag() != tab);
    }
    listed_ = inListOrder(AchievementConfig::getInstance()->getAchievement(tab - kTabBase));
    // Rows are reused and never removed. With eight rows from an earlier tab and five entries now,
    // fillRow() shows five again and three stay hidden.
    for (const auto& row : rows_->items()) row->setVisible(false);
    for (std::size_t i = 0; i < listed_.size(); ++i) fillRow(rowAt(i), *listed_[i]);
    rows_->layOut();
    refresh();
}

Node& LayerAchievement::rowAt(std::size_t index) {
    // Adds one row at most, so a new index may be no higher than the present number of rows. The
    // loop in setTable() keeps to this by counting up from 0.
    if (index == rows_->items().size()) {
        const auto row = make<Layout>("UINode/Community/nodechild/NodeAchievement.csb");
        row->setName("row" + std::to_string(index + 1));
        enableOutlineChildrens(*row);
        addAllTouchEvent(*row);
        rows_->addItem(row);
    }
    return *rows_->items()[index];
}

void LayerAchievement::refresh() {
    checkRedDot();
    for (std::size_t i = 0; i < listed_.size(); ++i) {
        const bool claimed = listed_[i]->state == AchievementState::Claimed;
        showClaim(rowAt(i).need<Button>(kClaim), claimOf(claimed, isClaimable(*listed_[i])));
        rowAt(i).need(kStamp).setVisible(claimed);
    }
    refreshScroll();
}

void LayerAchievement::refreshScroll() {
    // Positions in listed_ are row numbers. Once the top one of three claimable entries is
    // claimed, the first match is at 1, and the list centres on the second row.
    const auto first = std::ranges::find_if(listed_, [](const auto* entry) { return isClaimable(*entry); });
    const bool anyClaimable = first != listed_.end();
    root().need<Button>(kClaimAll).setEnabled(anyClaimable);
    if (anyClaimable) {
        rows_->centreOnItem(static_cast<int>(first - listed_.begin()));
    } else {
        rows_->scrollToOffset(0);
    }
}

void LayerAchievement::buttonClick(Button& sender, TouchEvent) {
    if (sender.tag() == kClaim) {
        claim(*sender.userData<AchievementDec_t*>());
    } else if (sender.tag() == kClaimAll) {
        for (AchievementDec_t* entry : listed_) claim(*entry);
    } else {
        // A tab tap ends here: setTable() does its own refresh, and the sound is for claims.
        return setTable(sender.tag());
    }
    playSound("snd_confirm");
    refresh();
}

}  // namespace pelmora

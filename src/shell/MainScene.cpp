/*
 * Runs the home screen: the team's heroes, the status bars, the offers, the buttons that open
 * panels and a menu that unfolds. Button tags carry the routing, as a panel button's tag is the
 * panel's id plus a fixed base; locks and red dots are found from the same tags. Changes to the
 * player's records arrive as notices, whose handlers read the new values from the records
 * themselves. init() prepares the greeting, but a first gift waits for onEnter().
 */
#include "shell/MainScene.h"

#include <algorithm>
#include <utility>

#include "config/ItemIds.h"
#include "config/Notices.h"
#include "config/tables/GiftbagConfig.h"
#include "config/tables/LanguageConfig.h"
#include "config/tables/MonsterConfig.h"
#include "config/tables/OpenConfig.h"
#include "config/tables/ResourcesConfig.h"
#include "config/tables/VipConfig.h"
#include "config/values/ToolUtil.h"
#include "db/records/DBItem.h"
#include "db/records/DBRole.h"
#include "db/records/DBUser.h"
#include "engine/core/Log.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Digits.h"
#include "shell/GameManager.h"
#include "shell/PanelManager.h"
#include "shell/ScreenTable.h"
#include "shell/UIAnimationCache.h"
#include "shell/services/AudioResource.h"
#include "shell/services/SDKManager.h"
#include "shell/services/TimeManager.h"
#include "shell/tips/SceneLayerTop.h"
#include "shell/widgets/ChangeTextNode.h"
#include "shell/widgets/PersonStandyNode.h"
#include "shell/widgets/UIPackageManager.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr int kPanelTagBase = 10000;  // plus the panel's id; by itself, a feature that is not open yet
enum Tag {
    kCrystalCounter = 2,
    kPowerDigits = 4,
    kVipDigits = 106,
    kMenuRoot = 500,
    kMenuToggle = 501,
    kVipButton = kPanelTagBase + PanelId::ShopVip,
    kTopUpOffer = 30001,
    kOnlineRewards = 30002,
    kFirstChargeOffer = 30003,
    kRedDot = 500000,
};
enum VipTab { kVipPerksTab = 1001, kTopUpTab = 1002, kOnlineRewardsTab = 1005 };
constexpr int kGoldShelf = 0;
constexpr int kEnergyShelf = 5;
constexpr const char* kSpace = "mainScene";
constexpr const char* kOfferGlow = "effect_qd";

bool isPanelTag(int tag) {
    // Tag 10101 stands for panel 101 and 10198 for panel 198. The bare base falls outside, so it
    // can mark a feature that is not open.
    return tag >= 10101 && tag <= 10198;
}

bool isGiftLayerTag(int tag) {
    return tag >= 10201 && tag <= 10298;
}

void openPanel(int id, int param) {
    PanelManager::sharedInstance()->openPanel(id, param);
}

// A category that has no bag at the moment is not on offer, and neither is one whose bag was
// taken.
bool isOnOffer(const Giftbag_t& category) {
    const Giftbag_t* bag = category.getGiftbag();
    return bag && !bag->isGetbag();
}

Vec2 redDotOffset(const Button& button) {
    switch (button.tag() - kPanelTagBase) {
        case PanelId::Point:
        case PanelId::PracticeDay:
        case PanelId::FloorPoint:
            return {12, -20};
        case PanelId::Role:
        case PanelId::Skill:
        case PanelId::Strengthen:
        case PanelId::ReCast:
            return {10, 10};
        default:
            // createAni() adds the button's size and takes off 20, so here the height cancels out:
            // for a button 120 high, y is 120 + 52 - 120 - 20 = 32. The dot thus sits at the same
            // height on buttons of different sizes.
            return {10, 52 - button.size().height};
    }
}

bool hasSignedInToday() {
    const DBUser& user = *DBUser::sharedInstance();
    SysTime_t now;
    TimeManager::sharedInstance()->getSysTime(now);
    // The recorded last day is used only if the record's current day is today's. Otherwise -1 goes
    // in its place, so a stale record is not consulted.
    return user.isSigninDayTo(user.getSigninDayCur() == now.day ? user.getSigninDayLast() : -1);
}

}  // namespace

MainScene::MainScene(const CopyCheckPoint_t* from)
    : UIBase(PanelId::Home, "UINode/Community/MainScene.csb"), returnRecord_(from) {
    // Opened in the constructor and closed in the destructor, so the pair stays balanced even when
    // init() fails.
    UIAnimationCache::createInstance()->beginSpace(kSpace);
}

MainScene::~MainScene() {
    // Another home screen may have put itself here already, and clearing the pointer unchecked
    // would cut it off from refreshes.
    if (s_pInstance == this) s_pInstance = nullptr;
    UIAnimationCache::createInstance()->endSpace(kSpace);
    AudioResource::shareAudioResource()->clear();
}

bool MainScene::init() {
    logInfo("MainScene::init 1");
    spriteFrames().addSheet(resource("ui_word_plist"));
    if (!UIBase::init()) return false;
    setName("MainScene");
    root().setScale(1);
    logInfo("MainScene::init 2");
    placeHeroes();
    AudioResource::shareAudioResource()->playBgSound("mp3/background");
    setUpStatusBars();
    // In a window 1280 wide the side groups go to -640 and 640, so they follow the edges at other
    // widths too.
    root().need("left").setX(-windowSize().width / 2);
    root().need("right").setX(windowSize().width / 2);
    logInfo("MainScene::init 3");
    // Registered before setUpOffers(), which plays this glow on the offers it shows.
    UIAnimationCache::createInstance()->registerAni(kOfferGlow);
    UIAnimationCache::createInstance()->registerAni("effect_qh");
    setUpOffers();
    sizeBagGrid();
    logInfo("MainScene::init 4");
    // From here on GameShellLink can reach this screen, whose offers are set up by now.
    s_pInstance = this;
    markLockedPanels();
    refreshRedDot();
    // Skipping the call during the course also leaves the once-only flag unspent, so a later home
    // screen can still greet.
    if (!shellLink().isCourseRunning()) greetPlayer();
    openPendingPanel();
    logInfo("MainScene::init 5");
    return true;
}

void MainScene::onEnter() {
    UIBase::onEnter();
    // greetPlayer() sets the flag during init(); the gift waits until the screen is on the stage.
    // The exchange makes it open once.
    if (std::exchange(s_bFirstOpenGift, false))
        screenTable().openGift(GiftbagConfig::getInstance()->open().getGiftbag());
}

void MainScene::placeHeroes() {
    const auto addFigure = [this](float x) {
        auto& figure = root().add<PersonStandyNode>();
        figure.setScale(1.2f);
        // The places are meant for a width of 960 and spread with the window: at 1280, -150
        // becomes -200 and 30 becomes 40.
        figure.setPosition({x * windowSize().width / 960, -160});
        return &figure;
    };
    firstFigure_ = addFigure(-150);
    secondFigure_ = addFigure(30);
    // The power shown is the team's, so it changes with the team.
    observe(notice::kTeamChanged, [this](const Payload&) {
        ChangeRoleSelect();
        refreshZl();
    });
    ChangeRoleSelect();
}

void MainScene::ChangeRoleSelect() {
    const std::vector<int> team = DBRole::sharedInstance()->getRoleVecID();
    std::size_t place = 0;
    for (PersonStandyNode* figure : {firstFigure_, secondFigure_}) {
        // With one hero in the team the second figure hides, and with none both do. The place
        // moves on only for a figure on show, so it never indexes past the team.
        figure->setVisible(place < team.size());
        if (figure->visible()) figure->setHeroID(team[place++]);
    }
}

void MainScene::setUpStatusBars() {
    const auto lift = [this](const char* name, float x) {
        // The reference keeps the bar alive while it moves from the layout to the panel root.
        // After that it is reached through rightBar_ or leftBar_, not through root().
        Ref<Node> bar = refTo(&root().need(name));
        bar->setPosition({x, windowSize().height});
        PanelManager::sharedInstance()->addToPanelRoot(bar, PanelManager::kTipsZ);
        return bar;
    };
    rightBar_ = lift("UserTipsRight", windowSize().width);
    leftBar_ = lift("UserTipsLeft", 0);
    DBUser& user = *DBUser::sharedInstance();
    goldRoller_ = &setUpCounter("GoldNode", user.getGold());
    crystalRoller_ = &setUpCounter("CrystalNode", user.getCrystal());
    energyRoller_ = &setUpCounter("EnergyNode", user.getEnergy());
    observe(notice::kGoldChanged, [this](const Payload&) { DBUserChangedGold(); });
    observe(notice::kCrystalChanged, [this](const Payload&) { DBUserChangedCrystal(); });
    observe(notice::kEnergyChanged, [this](const Payload&) { DBUserChangedEnergy(); });
    listen(notice::kVipLevelChanged, [this](const Payload&) { refreshVip(); });
    refreshVip();
    refreshZl();
}

ChangeTextNode& MainScene::setUpCounter(const char* nodeName, int balance) {
    auto& text = rightBar_->need(nodeName).need<Text>("text");
    // The roller is a child of the text it drives, so the returned reference is good for as long
    // as the bar exists.
    auto& roller = text.add<ChangeTextNode>();
    roller.setDefaultNumber(text, balance);
    return roller;
}

// Gives the roller the balance from the record as its new target, then posts the notice again on
// customEvents() for those who listen there. The crystal and energy handlers work the same way.
void MainScene::DBUserChangedGold() {
    goldRoller_->setTargetNumber(DBUser::sharedInstance()->getGold());
    customEvents().post(notice::kGoldChanged);
}

void MainScene::DBUserChangedCrystal() {
    crystalRoller_->setTargetNumber(DBUser::sharedInstance()->getCrystal());
    customEvents().post(notice::kCrystalChanged);
}

void MainScene::DBUserChangedEnergy() {
    energyRoller_->setTargetNumber(DBUser::sharedInstance()->getEnergy());
    customEvents().post(notice::kEnergyChanged);
}

void MainScene::refreshVip() {
    const Vip_t* level = VipConfig::getInstance()->getVipCur();
    // A player without a VIP level gets 0.
    leftBar_->need(kVipButton).need<Digits>(kVipDigits).setText(std::to_string(level ? level->lv : 0));
}

void MainScene::refreshZl() {
    leftBar_->need<Digits>(kPowerDigits).setText(std::to_string(DBRole::sharedInstance()->getAllAbility()));
}

Vec2 MainScene::getMoveItemPos(int itemId) const {
    const bool hasCounter = itemId == kGoldItem || itemId == kCrystalItem;
    // Gold and crystals go to their own counters, whose tags have to equal the item ids; other
    // items go to the VIP badge.
    const Node& target = hasCounter ? rightBar_->need(itemId) : leftBar_->need(kVipButton);
    // Half-way up its left end, where the counter's coin or the badge's crown stands: a corner would leave half the
    // icon hanging off the target.
    return target.toWorld({50, target.size().height / 2});
}

// One grid serves all the heroes, so it is sized for the hero with the most equipment: counts of
// 12, 30 and 7 give 30 cells.
void MainScene::sizeBagGrid() const {
    std::size_t most = 0;
    for (const auto& [heroId, hero] : MonsterConfig::sharedInstance()->heroes()) {
        most = std::max(most, DBItem::sharedInstance()->getPackageItems(heroId, kItemType::Equipment).size());
    }
    UIPackageManager::getInstance()->package().resize(static_cast<int>(most));
}

void MainScene::greetPlayer() {
    if (!std::exchange(s_bFirstIn, false)) return;
    // Only one of the two greetings comes up. If sign-in is unavailable or done for today, the
    // gift is left for onEnter(); otherwise the sign-in panel opens and the gift is not queued.
    s_bFirstOpenGift = !DBUser::sharedInstance()->isUseCanSignin() || hasSignedInToday();
    if (!s_bFirstOpenGift) openPanel(PanelId::Signin, 1);
}

void MainScene::openPendingPanel() const {
    // Taken out even if the course then keeps it from opening, so an old request cannot surface on
    // a later home screen. "105,2" opens panel 105 with 2, and "105" alone passes 0.
    const auto pending = ToolUtil::StringToIntVec(std::exchange(GameManager::sharedInstance()->pendingPanel, ""));
    if (shellLink().isCourseRunning()) return;  // the panel would cover the button that the course points at
    if (!pending.empty() && pending[0] > 0) openPanel(pending[0], pending.size() > 1 ? pending[1] : 0);
}

void MainScene::openLayerPoint(const CopyCheckPoint_t* stage) {
    if (!stage || screenTable().isStageMapOpen()) return;
    // Chapter 3, ID 7 and level 2 make 372. The parts can be told apart only while ID and level
    // are single digits.
    openPanel(PanelId::Point, stage->chapter * 100 + stage->ID * 10 + stage->level);
}

// ---- Offers

void MainScene::setUpOffers() {
    // setOfferVisible() does nothing when the state is unchanged. Hiding every offer first makes
    // each one shown afterwards count as a change, which brings its glow and its place in the
    // column.
    for (const auto& offer : root().need("listBtn").children()) offer->setVisible(false);
    setOfferVisible("libao", true);  // the gift packs
    refreshNetwork();
    setOnlineRewardsVisible(screenTable().hasOnlineReward());
    BuyGift();
    observe(notice::kOfferBought, [this](const Payload&) { BuyGift(); });
}

void MainScene::refreshNetwork() {
    setSigninVisible(DBUser::sharedInstance()->isUseCanSignin());
}

void MainScene::BuyGift() {
    const GiftbagConfig& bags = *GiftbagConfig::getInstance();
    setShouChongVisible(isOnOffer(bags.sc()));
    // An untaken bag is not enough here: getUsedRMB() must be above zero as well.
    setFirstChargeVisible(isOnOffer(bags.firstcharge()) && DBUser::sharedInstance()->getUsedRMB() > 0);
}

void MainScene::setOfferVisible(const char* name, bool visible) {
    Node& offer = root().need("listBtn").need(name);
    if (offer.visible() == visible) return;
    offer.setVisible(visible);
    // Removed on hiding and on showing alike, so that two glows cannot pile up on one offer.
    if (Node* glow = offer.child(kOfferGlow)) glow->removeFromParent();
    if (visible) UIAnimationCache::createInstance()->playAniByNode(kOfferGlow, true, offer);
    updateShowBtn();
}

void MainScene::updateShowBtn() {
    float y = -50;
    for (const auto& offer : root().need("listBtn").children()) {
        // Visible offers close up at -50, -120, -190 and so on, while hidden ones take no room.
        // The exchange hands out the current height and then steps down by 70.
        if (offer->visible()) offer->setY(std::exchange(y, y - 70));
    }
}

// ---- Buttons

void MainScene::buttonClick(Button& sender, TouchEvent) {
    const int tag = sender.tag();
    // Comes before the panel test because this tag has the same form as a panel button's, and that
    // branch would open the panel without choosing a tab.
    if (tag == kVipButton) {
        openPanel(PanelId::ShopVip, kVipPerksTab);
    } else if (tag == kCrystalCounter || sender.name() == "addCrystalBtn") {
        openPanel(PanelId::ShopVip, kTopUpTab);
    } else if (tag == kPanelTagBase) {
        SceneLayerTop::pushTipMsg(word("tips_notopened"));
    } else if (isPanelTag(tag)) {
        openPanel(tag - kPanelTagBase, 0);
    } else if (isGiftLayerTag(tag)) {
        PanelManager::sharedInstance()->openGiftLayer(tag - kPanelTagBase);
    } else if (offerClicked(tag)) {
        SDKManager::getInstance()->staticsEvents("panel", "open", std::to_string(tag));
    } else if (sender.name() == "returnLoadScene") {
        // The call removes this screen, so nothing after it may touch a member.
        GameManager::sharedInstance()->replaceScene(KSceneType::Load);
    } else if (sender.name() == "addGoldBtn") {
        openPanel(PanelId::ShopProps, kGoldShelf);
    } else if (sender.name() == "addEnergyBtn") {
        openPanel(PanelId::ShopProps, kEnergyShelf);
    } else if (tag == kMenuToggle) {
        menuOpen_ ? stopAction() : startAction();
    }
}

// Opens what the offer stands for and also tells buttonClick() whether the tag was an offer's.
// True leads to the usage event, and false lets the remaining buttons be tried.
bool MainScene::offerClicked(int tag) {
    const GiftbagConfig& bags = *GiftbagConfig::getInstance();
    if (tag == kFirstChargeOffer) screenTable().showGiftbag(bags.firstcharge().getGiftbag());
    if (tag == kTopUpOffer) screenTable().showGiftbag(bags.sc().getGiftbag());
    if (tag == kOnlineRewards) openPanel(PanelId::ShopVip, kOnlineRewardsTab);
    return tag >= kTopUpOffer && tag <= kFirstChargeOffer;
}

std::vector<Button*> MainScene::panelButtons() const {
    std::vector<Button*> found = buttons();
    std::erase_if(found, [](const Button* button) { return !isPanelTag(button->tag()); });
    return found;
}

void MainScene::markLockedPanels() {
    for (const Button* button : panelButtons()) {
        // testIf() answers with text, and an empty one means that the panel is open.
        const bool locked = !OpenConfig::getInstance()->testIf("panel", button->tag() - kPanelTagBase, false).empty();
        if (Node* mark = button->child("gray")) mark->setVisible(locked);
    }
}

void MainScene::refreshRedDot() {
    for (Button* button : panelButtons()) {
        if (PanelManager::sharedInstance()->checkRedDot(button->tag() - kPanelTagBase)) {
            createAni(*button, true, redDotOffset(*button));
        } else {
            releaseAni(*button);
        }
    }
}

Sprite* MainScene::createAni(Node& node, bool, Vec2 offset, float) {
    // Refreshes come often, so a dot that is already there is kept as it is, without being moved
    // to a new offset.
    if (auto* dot = node.child<Sprite>(kRedDot)) return dot;
    const auto dot = make<Sprite>(resource("ui_red_dot"));
    dot->setTag(kRedDot);
    dot->setPosition(node.size().toVec() + offset - 20.f);
    // The tag serves as the depth too, which puts the dot over the button's other children. The
    // node now holds the dot, so the plain pointer returned stays valid until releaseAni() or the
    // node's end.
    node.addChild(dot, kRedDot);
    return dot.get();
}

void MainScene::releaseAni(Node& node) {
    node.removeChild(kRedDot);
}

Node* MainScene::getNodeByName(const std::string& name) {
    // The menu bar is only a fallback: a name found in both places gives the base class's node.
    Node* button = UIBase::getNodeByName(name);
    return button ? button : menuBar().child(name);
}

// ---- The expanding menu

Node& MainScene::menuBar() const {
    return root().need(kMenuRoot).need(1);
}

Node& MainScene::menu() const {
    return root().need(kMenuRoot).need(2);
}

void MainScene::startAction() {
    menuOpen_ = true;
    menu().setVisible(true);
    Timeline& timeline = root().timeline();
    // Drops the callback that stopAction() left. It would otherwise hide the menu and cancel its
    // listener as soon as the opening animation ended.
    timeline.onLastFrame(nullptr);
    timeline.setSpeed(2);
    timeline.play("run", Loop::No);
    // A menu reopened while it was still closing has kept its listener, since the callback that
    // cancels it never ran.
    if (menuListener_) return;
    menuListener_ =
        stage().touches().addFixedListener(-1, {.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                                                .ended = [this](const Touch& touch) { onTouchEnded(touch); }});
}

void MainScene::onTouchEnded(const Touch& touch) {
    const auto isHit = [&](const auto& node) { return node->containsWorldPoint(touch.location); };
    // A release outside the menu closes it. The toggle is left out because its own click already
    // closes the menu; if the release closed it first, the click would open it again.
    if (std::ranges::none_of(menu().children(), isHit) && !isHit(&menuBar().need(kMenuToggle))) stopAction();
}

void MainScene::stopAction() {
    Timeline& timeline = root().timeline();
    // While the opening animation runs a request to close is ignored, so the menu needs another
    // tap once it is fully open.
    if (!menuOpen_ || timeline.isPlaying()) return;
    menuOpen_ = false;
    timeline.play("stop", Loop::No);
    // The menu stays visible until the closing animation has played out. Hiding it at once would
    // cut the animation off, and the touch listener goes at the same moment.
    timeline.onLastFrame([this] {
        menu().setVisible(false);
        menuListener_.cancel();
    });
}

}  // namespace pelmora

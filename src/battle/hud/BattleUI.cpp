/*
 * Turns touches on the battle's buttons and joystick into orders for one hero, and shows that
 * hero's skills, rage and locks. init loads the layout and fills slots_, which ties each skill to
 * its button, dial and course code. Taps then go through buttonClick and activate, while update
 * polls the joystick and a held attack button. setHero must come before any order has an effect.
 * The course's tiroButton_ and the locks kept in the buttons' user data narrow what a tap may do.
 */
#include "battle/hud/BattleUI.h"

#include <algorithm>

#include "battle/fighters/RoleSprite.h"
#include "battle/hud/BattleSkillCD.h"
#include "battle/hud/HRocker.h"
#include "battle/scenes/BattleSceneBase.h"
#include "config/ShellLink.h"
#include "config/tables/LanguageConfig.h"
#include "config/tables/OpenConfig.h"
#include "config/tables/ResourcesConfig.h"
#include "config/tables/SkillConfig.h"
#include "config/tables/VipConfig.h"
#include "db/records/DBUser.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Digits.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "shell/NodeUtil.h"
#include "shell/course/TutorialNode.h"

using namespace engine;

namespace pelmora {

namespace {

constexpr float kAttackRepeatSeconds = 0.1f;
constexpr int kRageHintTag = 20001;
// Up and to the left, as y grows upwards: an icon bound for (500, 100) starts at (170, 330).
constexpr Vec2 kFlyInOffset{-330, 230};

// The unlock table numbers these from 1.
constexpr std::array kLockableSkills{1, 2, 3, kJumpSkill};

// The pointer in the button's user data is the lock itself, with no flag beside it. Null means
// that the skill is open.
const Open_t* lockOf(const Node& button) {
    return button.userData<const Open_t*>();
}

// Only the very stage named by the record matches, not later ones: level, chapter and ID must all
// be equal.
bool opensAt(const Open_t& lock, const CopyCheckPoint_t& stage) {
    const parame_t& when = lock.parame;
    return when.getParameInt(2) == stage.level && when.getParameInt(3) == stage.chapter &&
           when.getParameInt(4) == stage.ID;
}

// Without a skill record the result is empty, which setHero takes as a sign to keep the picture
// already on the button.
std::string iconOf(const RoleSprite& hero, int skill) {
    const Skill_t* record = SkillConfig::sharedInstance()->getSkillConfig(skillIdOf(hero.heroId(), skill));
    return record ? resource(record->icon) : "";
}

Action landOn(Vec2 place, float seconds) {
    return act::together(act::scaleTo(seconds, 1), act::moveTo(seconds, place));
}

// Whether the node puts something on the screen of its own, rather than only holding what does or taking touches.
bool drawsItself(Node& node) {
    if (const auto* sprite = dynamic_cast<Sprite*>(&node)) return sprite->frame() != nullptr;
    if (const auto* label = dynamic_cast<Label*>(&node)) return !label->text().empty();
    if (const auto* digits = dynamic_cast<Digits*>(&node)) return !digits->text().empty();
    return dynamic_cast<Button*>(&node) || dynamic_cast<ColorLayer*>(&node);
}

// Starts at the grandchildren, so a direct child of the node is not found by its own name. Each
// branch is searched to its full depth before the next, and the first match wins.
Node* findBelowChildren(const Node& node, std::string_view name) {
    for (const auto& child : node.children()) {
        if (Node* found = child->child(name)) return found;
        if (Node* found = findBelowChildren(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

// The order matters: takeButton looks in layoutNode, and setUpRage looks inside angryBtn, so both
// must be set by then.
bool BattleUI::init() {
    layoutNode = &add<Layout>("UINode/Battle/BattleNode.csb");
    rightButtons_ = &layoutNode->need("rightBtns");
    rightButtons_->setX(windowSize().width);
    layoutNode->need("attackNumNode").setX(windowSize().width - 200);

    attackBtn = takeButton("attackBtn");
    angryBtn = takeButton("angryBtn");
    stopBtn = takeButton("stopBtn");
    automaticBtn = takeButton("automaticBtn");
    ToolUtil::EnableOutlineChildrens(*layoutNode);
    setUpSkills();
    setUpRocker();
    setUpRage();
    return true;
}

// Every button shares one handler, and activate tells them apart by address. The layout owns them;
// the pointer returned here does not.
Button* BattleUI::takeButton(const std::string& name) {
    auto& button = layoutNode->need<Button>(name);
    button.onTouch([this](Widget& sender, TouchEvent event) { buttonClick(sender, event); });
    return &button;
}

// The slots must be filled before the first buttonOf, which searches them. The transformed skill
// and the jump have separate buttons but share one control code.
void BattleUI::setUpSkills() {
    slots_ = {{{1, ControlCode::Skill1, takeButton("skill1Btn")},
               {2, ControlCode::Skill2, takeButton("skill2Btn")},
               {3, ControlCode::Skill3, takeButton("skill3Btn")},
               {kTransformedSkill, ControlCode::Skill4AndJump, takeButton("skill4Btn")},
               {kJumpSkill, ControlCode::Skill4AndJump, takeButton("otherBtn")}}};
    for (SkillSlot& slot : slots_) {
        const auto dial = BattleSkillCD::create();
        dial->setButton(*slot.button);
        slot.dial = dial.get();
    }
    buttonOf(kTransformedSkill).setVisible(false);

    // The unlock number is the place in kLockableSkills and not the skill's own number, so the
    // jump, being last, is looked up as 4. testOpen counts the same way, and a change of order
    // must suit both.
    int number = 0;
    for (const int skill : kLockableSkills) {
        buttonOf(skill).setUserData(OpenConfig::getInstance()->testIfEx("skill", ++number, false));
        showLock(buttonOf(skill));
    }
}

void BattleUI::setUpRocker() {
    Node& marker = layoutNode->need("rockerNode");
    marker.setVisible(false);
    // The marker's x serves as the radius too, so the joystick reaches exactly to the window's
    // left edge: at x 150 it spans 0 to 300.
    const auto made = HRocker::create(marker.position(), marker.position().x);
    layoutNode->addChild(made);
    rocker = made.get();
}

void BattleUI::setUpRage() {
    angryNode = &layoutNode->need("angryNode");
    // Both bars are called "angryBar" and are told apart by their parent: this one shows the
    // transformation, the one on the button the rage.
    transformBar_ = &angryNode->need<LoadingBar>("angryBar");
    rageBar_ = &angryBtn->need<LoadingBar>("angryBar");
    rageEffect_ = &angryBtn->need("effectNode");
    auto& flames = rageEffect_->add<Layout>("UnitAction/PublicRes/monster_public_nuqi.csb");
    flames.setScale(1.2f);
    flames.timeline().play("run", Loop::Yes);
    setAngryNum(0);
}

// The search result is used without a check for the end, so a skill outside kSkills is undefined
// behaviour. isSkillLocked tests for that before it comes here.
const BattleUI::SkillSlot& BattleUI::slotOf(int skill) const {
    return *std::ranges::find(slots_, skill, &SkillSlot::skill);
}

void BattleUI::measureTopPieces() {
    topPieces_.clear();
    if (!layoutNode) return;
    const float middle = windowSize().height / 2;
    layoutNode->forEachDescendant([&](Node& node) {
        if (!drawsItself(node) || !node.isShown() || node.opacity() == 0) return;
        // A piece that crosses the middle is left out: in a window 640 high, a box from 310 to 400
        // does not count, while one from 330 does.
        const Rect box = node.worldBox();
        if (!box.empty() && box.minY() > middle) topPieces_.push_back(box);
    });
}

// Takes the minimum over the pieces that qualify. In a window 640 high, with pieces across the box
// starting at 560 and 520, the result is 520. Pieces that merely touch the box's side do not
// count, as the comparisons are strict.
float BattleUI::ceilingOver(const Rect& box) const {
    float ceiling = windowSize().height;
    for (const Rect& piece : topPieces_) {
        const bool across = piece.minX() < box.maxX() && piece.maxX() > box.minX();
        if (across && piece.maxY() > box.minY()) ceiling = std::min(ceiling, piece.minY());
    }
    return ceiling;
}

Node* BattleUI::findControl(std::string_view name) const {
    return findBelowChildren(*this, name);
}

// ---- What the hero shows here

void BattleUI::setHero(RoleSprite& hero) {
    // Only a plain pointer is kept, so the hero must stay alive for as long as this steers it, or
    // be replaced by another call.
    nowRole_ = &hero;
    for (const SkillSlot& slot : slots_) {
        const std::string icon = iconOf(hero, slot.skill);
        if (!icon.empty()) slot.button->need<Sprite>("skillIcon").setImage(icon);
    }
    // The rage button is offered only to a hero whose transformed skill has a record marked open.
    const Skill_t* mighty = SkillConfig::sharedInstance()->getSkillConfig(skillIdOf(hero.heroId(), kTransformedSkill));
    angryBtn->setVisible(mighty && mighty->isopen);
    angryNode->setVisible(false);
}

void BattleUI::showSkillButtons(bool transformed) {
    // Comparing the two booleans swaps the sets: true leaves just the transformed skill's button,
    // false leaves all the others, the jump included.
    for (const SkillSlot& slot : slots_) slot.button->setVisible((slot.skill == kTransformedSkill) == transformed);
}

// The tag keeps repeated calls at 100 from stacking hints. A hint once added stays while the
// percentage falls, say to 60, and goes below 1 or when transform removes it.
void BattleUI::setAngryNum(float percent) {
    const bool full = percent >= 100;
    rageBar_->setPercent(percent);
    rageEffect_->setVisible(full);
    if (percent < 1) angryBtn->removeChild(kRageHintTag);
    if (!full || angryBtn->child(kRageHintTag)) return;

    const auto hint = TutorialNode::createTipAni();
    hint->setTag(kRageHintTag);
    hint->setPosition(angryBtn->size().centre());
    angryBtn->addChild(hint);
}

void BattleUI::setHenshinLoadingBar(float percent) {
    transformBar_->setPercent(percent);
}

// ---- Steering

bool BattleUI::heroTakesOrders() const {
    return nowRole_ && battle_.isMoving();
}

void BattleUI::update(float dt) {
    if (!heroTakesOrders()) return;
    // Direction 0 is passed on as well, which is how the hero learns that the joystick was let go.
    // A hero with an AI tree is left to it.
    if (!nowRole_->getAiTree()) nowRole_->moveRun(rocker->getDirection());
    // A finger left on the button while a menu covers it, or while the course locks or hides it, gives no orders.
    if (!attackBtn->isPressed() || !attackBtn->isEnabled() || !attackBtn->isShown()) return;
    // With steps of 0.04 s the 0.1 s run out on the third step, which strikes and starts again
    // from 0.1; the overshoot is not carried over. Time counts only while the button is held.
    attackRepeatTime_ -= dt;
    if (attackRepeatTime_ > 0) return;
    attackRepeatTime_ = kAttackRepeatSeconds;
    nowRole_->attack();
}

// Shrinks the button on a press and restores it on release. Both animations carry one tag, so that
// the new one replaces the old instead of pulling against it. A cancelled touch restores the size
// but activates nothing.
void BattleUI::buttonClick(Widget& sender, TouchEvent event) {
    constexpr int kPressTag = 1;
    if (!nowRole_ || event == TouchEvent::Moved) return;
    sender.stopAction(kPressTag);
    if (event == TouchEvent::Began) {
        sender.setScale(1);
        sender.run(act::scaleTo(0.1f, 0.8f, Ease::BounceInOut), kPressTag);
        return;
    }
    sender.run(act::scaleTo(0.2f, 1, Ease::BounceInOut), kPressTag);
    if (event == TouchEvent::Ended) activate(sender);
}

// The order of the tests is the rule: pause and automatic battle work even when the hero takes no
// orders, and a locked skill explains itself then too. What reaches the last branch must be a
// slot's button, since the search result is not checked.
void BattleUI::activate(const Widget& button) {
    if (&button == stopBtn) {
        battle_.pauseBattle();
    } else if (&button == automaticBtn) {
        toggleAuto();
    } else if (const Open_t* lock = lockOf(button)) {
        shellLink().showTip(lock->desc);
    } else if (!heroTakesOrders()) {
        return;
    } else if (&button == attackBtn) {
        // Starting the interval afresh makes the next press wait the full 0.1 s before update
        // strikes, so a shorter tap gives just the one attackClick.
        attackRepeatTime_ = kAttackRepeatSeconds;
        nowRole_->attackClick();
    } else if (&button == angryBtn) {
        transform();
    } else {
        useSkill(*std::ranges::find(slots_, &button, &SkillSlot::button));
    }
}

// During the course a skill passes only if its code is the allowed one. For a jump, skillSuccess
// is reported here, and only when jumpClick accepted it.
void BattleUI::useSkill(const SkillSlot& slot) {
    if (tiroButton_ != ControlCode::All && tiroButton_ != slot.controlCode) return;
    if (slot.skill != kJumpSkill) {
        nowRole_->skill(slot.skill);
    } else if (nowRole_->jumpClick()) {
        nowRole_->skillSuccess(kJumpSkill);
    }
}

// Needs a full bar and a living hero not yet transformed. The running attack is ended first,
// before the transformation skill starts.
void BattleUI::transform() {
    if (nowRole_->isTransformed() || nowRole_->isDead() || rageBar_->percent() < 100) return;
    nowRole_->attackEndAction();
    nowRole_->skill(kTransformationSkill);
    angryBtn->removeChild(kRageHintTag);
}

// Without the VIP right nothing changes, not even the saved setting. Otherwise the choice is
// stored for testOpen to restore, and passed to each hero in roleVec, not just the current one.
void BattleUI::toggleAuto() {
    if (!VipConfig::getInstance()->isOpenAuto()) {
        shellLink().showTip(word("tips_vip"));
        return;
    }
    isAuto_ = !isAuto_;
    DBUser::sharedInstance()->setAutoGo(isAuto_);
    for (const auto& hero : battle_.roleVec) hero->setAutomatic(isAuto_);
    automaticBtn->setTitle(word(isAuto_ ? "unAutomatic" : "automatic"));
    rocker->setVisible(!isAuto_);
}

// ---- Skill locks

bool BattleUI::isSkillLocked(int skill) const {
    return std::ranges::count(kSkills, skill) > 0 && lockOf(buttonOf(skill));
}

void BattleUI::showLock(Button& button) {
    const Open_t* lock = lockOf(button);
    auto& note = button.need<Label>("open");
    note.setVisible(lock != nullptr);
    if (lock) note.setText(lock->desc);
    button.need("skillIcon").setGrey(lock != nullptr);
}

void BattleUI::unlockSkill(int skill) {
    // The lock must be cleared first, because showLock reads it back to decide on the note and the
    // grey icon.
    buttonOf(skill).setUserData({});
    showLock(buttonOf(skill));
}

void BattleUI::testOpen() {
    int number = 0;
    for (const int skill : kLockableSkills) {
        ++number;
        const Open_t* lock = lockOf(buttonOf(skill));
        // nowRole_ is tested here because flyInSkill takes the icon from the hero.
        if (lock && nowRole_ && opensAt(*lock, *battle_.copyCheckPoint)) flyInSkill(skill, number);
    }
    // toggleAuto flips the state, so the test of isAuto_ keeps a second call from switching
    // automatic battle off again.
    if (!isAuto_ && DBUser::sharedInstance()->isAutoGo()) toggleAuto();
}

// A separate picture flies while the real button stays in place, still locked. The unlock comes on
// landing, 1.5 s after the start: 1 s of waiting and 0.5 s of flight.
void BattleUI::flyInSkill(int skill, int iconSkill) {
    const Vec2 place = buttonOf(skill).position();
    auto& icon = rightButtons_->add<Sprite>(iconOf(*nowRole_, iconSkill));
    icon.setPosition(place + kFlyInOffset);
    icon.setScale(1.2f);
    icon.run(act::sequence(act::delay(1), landOn(place, 0.5f), act::call([this, skill] { unlockSkill(skill); }),
                           act::removeSelf()));
}

// ---- The newbie course

void BattleUI::tiroUseButton(int code) {
    tiroButton_ = code;
    rocker->tiroUseButton(code);
    // Stops a run begun before the lock changed.
    if (nowRole_) nowRole_->moveRun(0);
    if (code == ControlCode::Left || code == ControlCode::Right) rocker->setVisible(true);
    if (code == ControlCode::Attack) attackBtn->setVisible(true);

    const bool all = code == ControlCode::All;
    attackBtn->setEnabled(all || code == ControlCode::Attack);
    for (Button* button : {angryBtn, stopBtn, automaticBtn}) button->setEnabled(all);
    for (const SkillSlot& slot : slots_) {
        const bool chosen = code == slot.controlCode && code != ControlCode::Skill4AndJump;
        slot.dial->setAllowed(all || chosen);
        if (!chosen) continue;
        // The place is read before the button is shifted, so the flight ends where the button
        // stood.
        const Vec2 place = slot.button->position();
        slot.button->setVisible(true);
        slot.button->setPosition(place + kFlyInOffset);
        slot.button->setScale(1.5f);
        slot.button->run(landOn(place, 0.3f));
    }
}

void BattleUI::showControls(bool shown) {
    // The list's type is spelled out because pointers to different classes would not deduce to a
    // common one.
    for (Node* control : std::initializer_list<Node*>{stopBtn, angryBtn, automaticBtn, rocker, attackBtn}) {
        control->setVisible(shown);
    }
    angryNode->setVisible(false);
    for (const SkillSlot& slot : slots_) {
        // The jump button is left as it is either way, and the transformed skill's button is
        // hidden even when the controls are shown again.
        if (slot.skill != kJumpSkill) slot.button->setVisible(shown && slot.skill != kTransformedSkill);
    }
}

}  // namespace pelmora

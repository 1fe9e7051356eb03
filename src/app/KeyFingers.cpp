/*
 * Plays battle controls from the keyboard by pressing and releasing touches at the places where
 * those controls stand. A key is looked up in a table, its control is found in the current battle,
 * and the touch goes to the stage under a finger number of its own. Run keys take another path,
 * since they share one finger and the order in which they are held decides the direction. The
 * places pressed are remembered, so that a release matches its press even if the control has moved
 * or gone.
 */
#include "app/KeyFingers.h"

#include <algorithm>
#include <optional>

#include "battle/hud/BattleMenu.h"
#include "battle/hud/BattleRoleInfo.h"
#include "battle/hud/BattleUI.h"
#include "battle/hud/HRocker.h"
#include "battle/scenes/BattleSceneBase.h"
#include "engine/platform/Application.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace pelmora {

namespace {

using Control = KeyFingers::Control;

struct Binding {
    std::string_view key;
    Control control;
};

// A row's position becomes part of its key's finger number in keyChanged. J is row 4 and so gets
// kRunFinger + 5, while K and Space are separate fingers on one control.
constexpr Binding kBindings[] = {
    {"A", Control::Left},       {"Left", Control::Left}, {"D", Control::Right},        {"Right", Control::Right},
    {"J", Control::Attack},     {"K", Control::Jump},    {"Space", Control::Jump},     {"U", Control::Skill1},
    {"I", Control::Skill2},     {"O", Control::Skill3},  {"Tab", Control::SwitchHero}, {"L", Control::Rage},
    {"Escape", Control::Pause},
};

// The run keys share one finger, and every other key has its own.
constexpr int kRunFinger = kFirstSpareFinger;
constexpr float kJoystickPush = 60;

const Binding* bindingOf(std::string_view key) {
    const Binding* found = std::ranges::find(kBindings, key, &Binding::key);
    return found == std::end(kBindings) ? nullptr : found;
}

const Node* waitingHeroButton(const BattleSceneBase& battle) {
    for (const auto& node : battle.battleUI->layoutNode->children()) {
        // Other children of the layout fail the cast and are passed over. With no second hero the
        // search ends in null, and the key then does nothing.
        const auto* portrait = dynamic_cast<BattleRoleInfo*>(node.get());
        if (portrait && &portrait->hero() != battle.nowRole) return &portrait->button();
    }
    return nullptr;
}

// The pause key pauses, and on the pause menu it lets the fight go on as the menu's own button would. The revive
// menu asks for a choice, so the key leaves it alone.
const Node* pauseKeyTarget(const BattleSceneBase& battle) {
    if (const auto* menu = dynamic_cast<const BattleMenu*>(battle.openedMenu())) return menu->find(BattleMenu::kResume);
    return battle.battleUI->stopBtn;
}

const Node* nodeOf(Control control, const BattleSceneBase& battle) {
    const BattleUI& controls = *battle.battleUI;
    switch (control) {
        case Control::Left:
        case Control::Right:
            return controls.rocker;
        case Control::Attack:
            return controls.attackBtn;
        case Control::Jump:
            return &controls.buttonOf(kJumpSkill);
        case Control::Skill1:
            // While the button of the transformed skill is visible, the same key presses that one
            // in place of skill 1.
            return &controls.buttonOf(controls.buttonOf(kTransformedSkill).visible() ? kTransformedSkill : 1);
        case Control::Skill2:
            return &controls.buttonOf(2);
        case Control::Skill3:
            return &controls.buttonOf(3);
        case Control::Rage:
            return controls.angryBtn;
        case Control::SwitchHero:
            return waitingHeroButton(battle);
        case Control::Pause:
            return pauseKeyTarget(battle);
    }
    return nullptr;
}

// Nothing outside a battle, or while the control is hidden.
std::optional<Vec2> placeOf(Control control) {
    const BattleSceneBase* battle = BattleSceneBase::current();
    const Node* node = battle && battle->battleUI ? nodeOf(control, *battle) : nullptr;
    // The null check covers three cases: no battle, a battle without its UI yet, and a control
    // that nodeOf did not find.
    if (!node || !node->isShown()) return std::nullopt;
    if (node != battle->battleUI->rocker) return node->worldBox().centre();
    // The rocker is touched off its centre, 60 to the left or to the right, as a thumb pushing it
    // would.
    return battle->battleUI->rocker->centre() + Vec2(control == Control::Left ? -kJoystickPush : kJoystickPush, 0);
}

}  // namespace

void KeyFingers::keyChanged(std::string_view key, bool down) {
    const Binding* binding = bindingOf(key);
    if (!binding) return;
    if (binding->control == Control::Left || binding->control == Control::Right) {
        steer(key, down);
        return;
    }
    const int finger = kRunFinger + 1 + static_cast<int>(binding - kBindings);
    // Lifting first lets a repeated key-down start a new touch without leaving the old one
    // pressed.
    lift(finger);
    if (down) press(finger, binding->control);
}

// The newest key held wins, and letting it go hands back to the one before.
void KeyFingers::steer(std::string_view key, bool down) {
    // Erasing before appending keeps each key in the list once. Hold A, then D, and the hero runs
    // right; let D go and A is last again, so the finger is pressed on the left.
    std::erase(runKeys_, key);
    if (down) runKeys_.emplace_back(key);
    lift(kRunFinger);
    if (!runKeys_.empty()) press(kRunFinger, bindingOf(runKeys_.back())->control);
}

void KeyFingers::press(int finger, Control control) {
    const std::optional<Vec2> place = placeOf(control);
    // A key pressed while its control is absent or hidden leaves no entry in touches_, so its
    // release later does nothing.
    if (!place) return;
    touches_[finger] = *place;
    stage().touches().press(finger, *place);
}

void KeyFingers::lift(int finger) {
    // Extracting also forgets the touch, so a second lift of the same finger finds nothing and
    // sends no release.
    if (auto touch = touches_.extract(finger)) stage().touches().release(finger, touch.mapped());
}

}  // namespace pelmora

/*
 * Connects the course's steps to the battle's controls and keeps at most one pointing hand on
 * show. A step names its control, playAni() points at it, and a tap or a delay ends the step. When
 * the course lets go of its overlay, leaveCourse() undoes what is left.
 */
#include "battle/modes/ScriptedBattle.h"

#include "battle/hud/BattleUI.h"
#include "shell/course/Context.h"
#include "shell/course/TutorialNode.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr int kHighlightZ = 100000;
constexpr int kHighlightOnCourseZ = 2000;

}  // namespace

Node* ScriptedBattle::getNodeByName(const std::string& name) {
    return battleUI ? battleUI->findControl(name) : nullptr;
}

Node* ScriptedBattle::nodeOf(const Context_t& step) {
    return step.parame.size() > 1 ? getNodeByName(step.parame[1]) : nullptr;
}

void ScriptedBattle::setCallback(StepCallback callback, TutorialNode* overlay) {
    TiroCourseTrigger::setCallback(std::move(callback), overlay);
    // A null overlay is taken as the end of the course.
    if (!overlay && battleUI && isRunning()) leaveCourse();
}

void ScriptedBattle::leaveCourse() {
    clearHighlight();
    stepId_ = 0;
    resumeVector();
}

void ScriptedBattle::playAni(Node* node, Callback tapped, Node* parent) {
    // Without a node the earlier hand stays where it is.
    if (!node) return;
    clearHighlight();
    const auto hand = TutorialNode::create();
    if (tapped) hand->setTouchAction([tapped = std::move(tapped)](const std::string&) { tapped(); }, true);
    (parent ? parent : this)->addChild(hand, parent ? kHighlightOnCourseZ : kHighlightZ);
    hand->setAniNode(*node);
    highlight_ = hand;
}

void ScriptedBattle::clearHighlight() {
    // The hand may have gone with its parent already, so this can be called at any time.
    if (const auto hand = highlight_.lock()) hand->removeFromParent();
}

void ScriptedBattle::nextStepAfter(float seconds) {
    // The step is remembered now, so a late timer cannot end the step that came after it.
    runAfter(seconds, [this, step = currentStep()] {
        if (currentStep() == step) executeNext();
    });
}

}  // namespace pelmora

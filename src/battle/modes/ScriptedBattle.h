// What the two battles that the newbie course drives step by step have in common: one hero, and a pointing hand.
#pragma once

#include "battle/scenes/BattleSceneBase.h"
#include "shell/course/TiroCourseTrigger.h"

namespace pelmora {

class ScriptedBattle : public BattleSceneBase, public TiroCourseTrigger {
public:
    void GetRoleVecIDDemo() override {}
    void RoleLock(RoleSprite&) override {}

    engine::Node* getNodeByName(const std::string& name) override;
    void setCallback(StepCallback callback, TutorialNode* overlay) override;

protected:
    // The course has ended, perhaps in the middle of a step: nothing that it asked for may stay.
    virtual void leaveCourse();

    // Points the hand at a node, if there is one, and takes every other touch. `tapped` runs once.
    void playAni(Node* node, Callback tapped = {}, Node* parent = nullptr);
    void clearHighlight();
    // The node that a step's second parameter names.
    Node* nodeOf(const Context_t& step);
    // Ends the current step a little later, unless it has ended by then.
    void nextStepAfter(float seconds);

    int stepId_ = 0;

private:
    engine::Weak<Node> highlight_;
};

}  // namespace pelmora

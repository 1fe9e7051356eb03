// A fighter that a decision tree can steer.
#pragma once

#include "battle/fighters/PersonBase.h"
#include "config/tables/ActionAIConfig.h"

namespace pelmora {

class AIPersonBase : public PersonBase {
public:
    static engine::Ref<AIPersonBase> create() { return engine::make<AIPersonBase>(); }

    using PersonBase::setPersonID;
    bool setPersonID(int aiID, int personID, KUnitType kind, KCampType side, BattleSceneBase* battle);

    // An id that the table lacks, such as 0, leaves the fighter without a mind of its own.
    void setAiTree(int id);
    const AITree_t* getAiTree() const { return tree_; }

    void update(float dt) override;
    void updateAI(float dt);
    // Walks the tree from `node`. A tree that loops or breaks off gives the default policy.
    const AIPolicy_t& checkAINode(const TreeNode_t* node, const PersonBase& target);

protected:
    virtual const PersonBase* chooseTarget() const;
    const PersonBase* nearestMonster(bool evenDead) const;

private:
    const TreeNode_t* nodeOf(int id) const;
    const TreeNode_t* childOf(const TreeNode_t& node, std::size_t index) const;
    const TreeNode_t* judge(const TreeNode_t& node, const PersonBase& target);
    void carryOut(const AIPolicy_t& policy, const PersonBase& target);

    const AITree_t* tree_ = nullptr;
    float thinkFrames_ = 0;  // until the next decision
    bool provoked_ = false;  // its target has once come near
};

}  // namespace pelmora

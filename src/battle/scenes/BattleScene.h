// The battle of a campaign stage, which the newbie course can wait for.
#pragma once

#include "battle/scenes/BattleSceneBase.h"
#include "shell/course/TiroCourseTrigger.h"

namespace pelmora {

class BattleScene : public BattleSceneBase, public TiroCourseTrigger {
public:
    static engine::Ref<BattleScene> create(int level, int chapter, int id);

    using BattleSceneBase::init;
    virtual bool init(int level, int chapter, int id) { return init(level, chapter, id, true); }
    void updateUnit(float dt) override;

    int getTriggerId() override { return copyCheckPoint ? copyCheckPoint->checkpoint : 0; }
    void executeBegin(Context_t* step) override;
    engine::Node* getNodeByName(const std::string& name) override;

private:
    std::string tiroAbortId_;  // where the course takes up again if this battle is lost
    bool resumeOnce_ = true;
    bool saveAbortOnce_ = true;
};

}  // namespace pelmora

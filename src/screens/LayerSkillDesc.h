// A skill's details: its present level beside its next.
#pragma once

#include "shell/UIBase.h"

namespace pelmora {

class LayerSkillDesc : public UIBase {
public:
    static engine::Ref<LayerSkillDesc> create() { return engine::make<LayerSkillDesc>(); }
    static void open(int heroId, int index);

    LayerSkillDesc();
    bool init() override;
    // The argument is hero x 10000 + the skill's id.
    void openLayer(int param) override;
};

}  // namespace pelmora

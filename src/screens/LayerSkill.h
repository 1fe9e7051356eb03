// The skill screen: each hero's four skills, and the training that raises them a level at a time.
#pragma once

#include "screens/HeroPanel.h"

namespace pelmora {

struct Skill_t;

class LayerSkill : public HeroPanel {
public:
    static inline LayerSkill* s_instance = nullptr;

    static engine::Ref<LayerSkill> create() { return engine::make<LayerSkill>(); }
    // Whether some hero can pay for a level of one of its first three skills.
    static bool checkRedDot();

    LayerSkill();
    ~LayerSkill() override;
    bool init() override;
    void buttonClick(engine::Button& sender, engine::TouchEvent event) override;
    void openLayer(int param) override;

private:
    void heroChanged() override { refreshSelectBtn(); }
    void refreshSelectBtn();
    void refreshRoleSkill();
    void showSkill(int index, const Skill_t& skill);
    engine::Node& rowOf(int index) const;
    void levelUp(int index);

    bool refreshAllowed_ = true;  // false while a payment posts its own notices
};

}  // namespace pelmora

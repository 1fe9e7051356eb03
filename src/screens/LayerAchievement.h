// The achievements, a tab to a group, with those ready to claim first. Only one is open at once, and it is opened with
// a tab or 0.
#pragma once

#include "engine/ui/ListView.h"
#include "shell/UIBase.h"

namespace pelmora {

struct AchievementDec_t;

class LayerAchievement : public UIBase {
public:
    static inline LayerAchievement* s_instance = nullptr;
    static engine::Ref<LayerAchievement> create() { return s_instance ? nullptr : engine::make<LayerAchievement>(); }
    // Whether anything can be claimed. Marks the tabs of the open panel as well.
    static bool checkRedDot();

    LayerAchievement();
    ~LayerAchievement() override;
    bool init() override;
    void buttonClick(engine::Button& sender, engine::TouchEvent event) override;
    void openLayer(int tab) override { setTable(tab); }

private:
    void setTable(int tab);
    engine::Node& rowAt(std::size_t index);
    void refresh();
    void refreshScroll();

    int tab_ = 0;
    engine::ListView* rows_ = nullptr;
    std::vector<AchievementDec_t*> listed_;  // row by row
};

}  // namespace pelmora

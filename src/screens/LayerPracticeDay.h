// The daily practice modes: a card for each, with its tries left today and its entry cost.
#pragma once

#include "engine/ui/ListView.h"
#include "shell/UIBase.h"

namespace pelmora {

struct PracticeDay_t;

class LayerPracticeDay : public UIBase {
public:
    static inline LayerPracticeDay* s_instance = nullptr;
    static engine::Ref<LayerPracticeDay> create() { return engine::make<LayerPracticeDay>(); }
    // Whether a mode can be played; while the panel is open, this also marks those with tries left.
    static bool checkRedDot();

    LayerPracticeDay();
    ~LayerPracticeDay() override;
    bool init() override;
    void update(float dt) override;
    void buttonClick(engine::Button& sender, engine::TouchEvent event) override;

private:
    void addCard(const PracticeDay_t& mode, int position);
    void refresh();
    void play(const PracticeDay_t& mode);

    engine::ListView* list_ = nullptr;
    std::vector<engine::Node*> cards_;  // in the table's order
};

}  // namespace pelmora

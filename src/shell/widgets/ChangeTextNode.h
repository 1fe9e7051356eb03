// Rolls a number label to a target, a step each frame: yellow while rising, red while falling.
#pragma once

#include "engine/ui/Digits.h"
#include "engine/ui/Label.h"

namespace pelmora {

class ChangeTextNode : public engine::Node {
public:
    static engine::Ref<ChangeTextNode> create() { return engine::make<ChangeTextNode>(); }
    bool init() override;
    void update(float dt) override;

    // Binds a label, which shows the number at once.
    void setDefaultNumber(engine::Label& text, int number);
    void setDefaultNumber(engine::Digits& atlas, int number);
    // Rolls on from the number shown.
    void setTargetNumber(int number);

    // Hears by how much each step changed the number; dropped when the roll ends.
    std::function<void(int change)> stepAction;

private:
    void startAt(int number);
    void show(int number);
    void colour(engine::Color color) const;

    engine::Weak<engine::Label> text_;
    engine::Weak<engine::Digits> atlas_;
    int start_ = 0;
    int shown_ = 0;
    int target_ = 0;
    int step_ = 30;
    int steps_ = 30;
};

}  // namespace pelmora

// The two arrows beside a list. Each shows while there is more on its side, and moves the list one step.
#pragma once

namespace engine {
class Node;
class ScrollView;
}  // namespace engine

namespace pelmora {

class ScrollArrows {
public:
    // The arrows are those of `holder` tagged 7 (toward the start) and 8.
    void bind(engine::Node& holder, engine::ScrollView& view, float step);
    void update() const;
    // Does nothing for any other button.
    void press(const engine::Node& button) const;

private:
    engine::ScrollView* view_ = nullptr;
    engine::Node* back_ = nullptr;
    engine::Node* forward_ = nullptr;
    float step_ = 0;
};

}  // namespace pelmora

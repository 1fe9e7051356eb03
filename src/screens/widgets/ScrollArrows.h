// The two arrows beside a list. Each shows while there is more on its side, and moves the list one step.
#pragma once

namespace engine {
class Node;
class ScrollView;
}  // namespace engine

namespace pelmora {

class ScrollArrows {
public:
    struct Rules {
        int backTag = 0;  // the arrow toward the start
        int forwardTag = 0;
        float step = 0;
        float endShare = 0;  // the share of the way that counts as being at an end
    };

    void bind(engine::Node& holder, engine::ScrollView& view, Rules rules);
    void update() const;
    // Does nothing for any other button.
    void press(const engine::Node& button) const;

private:
    engine::ScrollView* view_ = nullptr;
    engine::Node* back_ = nullptr;
    engine::Node* forward_ = nullptr;
    Rules rules_;
};

}  // namespace pelmora

/*
 * Works out from a list's offset which arrows to show, and scrolls the list when one is pressed.
 * bind() must come before update(), which follows the stored pointers unchecked, and the nodes
 * must outlive their use here because nothing owns them.
 */
#include "screens/widgets/ScrollArrows.h"

#include <algorithm>

#include "engine/ui/ScrollView.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr float kStepSeconds = 0.2f;
constexpr float kSlack = 0.5f;  // a glide may stop a hair short of the end

}  // namespace

void ScrollArrows::bind(Node& holder, ScrollView& view, Rules rules) {
    view_ = &view;
    back_ = &holder.need(rules.backTag);
    forward_ = &holder.need(rules.forwardTag);
    rules_ = rules;
    view.setScrollBarOpacity(0);
}

void ScrollArrows::update() const {
    const bool scrolls = view_->maxOffset() > 0;
    // With a maximum offset of 400 and an end share of 0.1 the slack is 40, so the back arrow
    // shows above 40 and the forward one below 360.
    const float slack = std::max(kSlack, view_->maxOffset() * rules_.endShare);
    back_->setVisible(scrolls && view_->offset() > slack);
    forward_->setVisible(scrolls && view_->offset() < view_->maxOffset() - slack);
}

void ScrollArrows::press(const Node& button) const {
    if (&button == back_) view_->scrollToOffset(view_->offset() - rules_.step, kStepSeconds);
    if (&button == forward_) view_->scrollToOffset(view_->offset() + rules_.step, kStepSeconds);
}

}  // namespace pelmora

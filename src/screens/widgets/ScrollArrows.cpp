#include "screens/widgets/ScrollArrows.h"

#include "engine/ui/ScrollView.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr int kBackTag = 7;
constexpr int kForwardTag = 8;
constexpr float kStepSeconds = 0.2f;
constexpr float kSlack = 0.5f;  // a glide may stop a hair short of the end

}  // namespace

void ScrollArrows::bind(Node& holder, ScrollView& view, float step) {
    view_ = &view;
    back_ = &holder.need(kBackTag);
    forward_ = &holder.need(kForwardTag);
    step_ = step;
    view.setScrollBarOpacity(0);
}

void ScrollArrows::update() const {
    const bool scrolls = view_->maxOffset() > 0;
    back_->setVisible(scrolls && view_->offset() > kSlack);
    forward_->setVisible(scrolls && view_->offset() < view_->maxOffset() - kSlack);
}

void ScrollArrows::press(const Node& button) const {
    if (&button == back_) view_->scrollToOffset(view_->offset() - step_, kStepSeconds);
    if (&button == forward_) view_->scrollToOffset(view_->offset() + step_, kStepSeconds);
}

}  // namespace pelmora

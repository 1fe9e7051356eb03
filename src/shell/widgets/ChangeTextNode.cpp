/*
 * Moves a number from the one shown to a target in a fixed count of frames, and reports each
 * visible change. The labels are held weakly, so one that has gone is skipped. When no roll is
 * running, update resets the colour and drops stepAction, so set stepAction together with
 * setTargetNumber.
 */
#include "shell/widgets/ChangeTextNode.h"

#include <cstdint>
#include <cstdlib>

namespace pelmora {
using namespace engine;

namespace {

// More for each digit of the difference.
int stepsFor(std::int64_t difference) {
    // A difference of 7 takes 10 steps and 250 takes 30; seven digits or more take 150. Division
    // truncates toward zero, so the sign doesn't matter.
    for (const int steps : {10, 20, 30, 50, 60, 100}) {
        difference /= 10;
        if (difference == 0) return steps;
    }
    return 150;
}

}  // namespace

bool ChangeTextNode::init() {
    setUpdating(true);
    return true;
}

void ChangeTextNode::setDefaultNumber(Label& text, int number) {
    text_ = refTo(&text);
    startAt(number);
}

void ChangeTextNode::setDefaultNumber(Digits& atlas, int number) {
    atlas_ = refTo(&atlas);
    startAt(number);
}

void ChangeTextNode::startAt(int number) {
    // With equal ends, a roll still under way counts out its steps without moving the number.
    start_ = target_ = number;
    show(number);
}

void ChangeTextNode::setTargetNumber(int number) {
    start_ = shown_;
    target_ = number;
    steps_ = stepsFor(std::int64_t{target_} - start_);
    step_ = 0;
}

void ChangeTextNode::update(float) {
    if (step_ < steps_) {
        ++step_;
        const double span = static_cast<double>(target_) - start_;
        const int before = shown_;
        // The last step shows the target itself, free of rounding. From 0 to 250 in 30 steps, the
        // first shows 8 and the 29th 241.
        show(step_ == steps_ ? target_ : static_cast<int>(start_ + span * step_ / steps_));
        if (span != 0) colour(span > 0 ? kYellow : kRed);
        // Called through a copy, since the callback may replace stepAction. From 0 to 3 in 10
        // steps it hears of 1 at steps 4, 7 and 10 only.
        if (const auto action = stepAction; action && shown_ != before) action(shown_ - before);
    }
    // Tested again because the callback may have started a new roll, which must keep its colour
    // and stepAction.
    if (step_ < steps_) return;
    colour(kWhite);
    stepAction = nullptr;
}

void ChangeTextNode::show(int number) {
    shown_ = number;
    if (const auto text = text_.lock()) text->setText(std::to_string(number));
    if (const auto atlas = atlas_.lock()) atlas->setText(std::to_string(number));
}

void ChangeTextNode::colour(Color color) const {
    if (const auto text = text_.lock(); text && text->style().color != color) text->setColor(color);
}

}  // namespace pelmora

/*
 * Ties a screen to the running course for as long as the screen lives: it registers on
 * construction and unregisters on destruction. The course hands it callbacks and the overlay, and
 * without them its reports and masks do nothing. A screen built while no course exists is not
 * registered later by this code.
 */
#include "shell/course/TiroCourseTrigger.h"

#include "shell/course/TiroCourse.h"
#include "shell/course/TutorialNode.h"

namespace pelmora {

TiroCourseTrigger::TiroCourseTrigger() {
    if (TiroCourse::s_tiroCourse) TiroCourse::s_tiroCourse->registerTrigger(this);
}

TiroCourseTrigger::~TiroCourseTrigger() {
    if (TiroCourse::s_tiroCourse) TiroCourse::s_tiroCourse->unregisterTrigger(this);
}

void TiroCourseTrigger::showMask(engine::Node* node, bool showSkip) {
    if (!overlay_) return;
    overlay_->setStencilNode(node, showSkip);
    overlay_->setVisible(true);
}

void TiroCourseTrigger::hideMask() {
    if (!overlay_) return;
    overlay_->setStencilNode(nullptr, false);
    overlay_->setVisible(false);
}

void TiroCourseTrigger::executeNext() {
    // Passes the step begun here, so the course can tell a late report from a current one.
    if (stepCallback_) stepCallback_(currentStep_);
}

void TiroCourseTrigger::resumeTrigger(TiroCourseTrigger* ready) {
    if (resumeCallback_) resumeCallback_(ready);
}

void TiroCourseTrigger::setCallback(StepCallback callback, TutorialNode* overlay) {
    stepCallback_ = std::move(callback);
    overlay_ = overlay;
}

void TiroCourseTrigger::setCallResume(ResumeCallback callback) {
    resumeCallback_ = std::move(callback);
}

}  // namespace pelmora

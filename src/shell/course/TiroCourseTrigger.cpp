#include "shell/course/TiroCourseTrigger.h"

namespace pelmora {

TiroCourseTrigger::TiroCourseTrigger() = default;
TiroCourseTrigger::~TiroCourseTrigger() = default;

void TiroCourseTrigger::executeNext() {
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

// A screen that the newbie ("tiro") course can drive: it begins the course's steps and says when they are done.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
}

namespace pelmora {

struct Context_t;
class TutorialNode;

class TiroCourseTrigger {
public:
    using StepCallback = std::function<void(Context_t*)>;
    using ResumeCallback = std::function<void(TiroCourseTrigger*)>;

    TiroCourseTrigger();
    TiroCourseTrigger(const TiroCourseTrigger&) = delete;
    virtual ~TiroCourseTrigger();

    // The number by which steps name this screen.
    virtual int getTriggerId() { return 1; }

    // The course begins a step here, waits for another screen meanwhile, or has ended the step.
    virtual void executeBegin(Context_t* step) = 0;
    virtual void executeWait(Context_t*) {}
    virtual void executeEnd(Context_t*) {}

    // Tell the course, if one runs, that the step begun here is done, and that a screen is ready.
    virtual void executeNext();
    virtual void resumeTrigger(TiroCourseTrigger* ready);

    // The highlighted node was tapped.
    virtual void touchClick(Context_t*) {}

    virtual void setCallback(StepCallback callback, TutorialNode* overlay);
    virtual void setCallResume(ResumeCallback callback);

    // The node that a step highlights.
    virtual engine::Node* getNodeByName(const std::string& /*name*/) { return nullptr; }

    // Dims the screen around the node, or all of it for null, and lifts that again.
    void showMask(engine::Node* node, bool showSkip);
    void hideMask();

    Context_t* currentStep() const { return currentStep_; }
    void setCurrentStep(Context_t* step) { currentStep_ = step; }

protected:
    // Null while no course runs.
    TutorialNode* overlay() const { return overlay_; }

private:
    StepCallback stepCallback_;
    ResumeCallback resumeCallback_;
    TutorialNode* overlay_ = nullptr;
    Context_t* currentStep_ = nullptr;
};

}  // namespace pelmora

// The newbie course. It walks its script step by step, driving the screens through TiroCourseTrigger, and saves its
// progress with every step. A script that asks for something impossible is logged and ends the course.
#pragma once

#include "engine/scene/Node.h"
#include "shell/course/CourseScript.h"
#include "shell/course/TiroCourseTrigger.h"

namespace pelmora {

class TiroCourse : public TiroCourseTrigger, public engine::Node {
public:
    // The saved progress of a player who has finished it.
    static constexpr int kFinished = 2031;
    static inline TiroCourse* s_tiroCourse = nullptr;

    // Null when the course is finished or has no script.
    static engine::Ref<TiroCourse> create() { return engine::make<TiroCourse>(); }
    TiroCourse();
    ~TiroCourse() override;
    bool init() override;
    void update(float dt) override;

    // Ends the current step and runs the next.
    void execute();
    void executeBegin(Context_t*) override {}
    void executeNext() override { go_ = true; }

    bool isActive() const { return active_; }
    const Tiro_t* currentTiro() const { return tiro_; }
    Tiro_t* getTiroById(int id);

    void registerTrigger(TiroCourseTrigger* trigger);
    void unregisterTrigger(TiroCourseTrigger* trigger);

private:
    bool loadScript();
    Context_t* step() const { return tiro_ ? tiro_->current : nullptr; }

    // ---- Moving through the script
    void _clear();
    bool _executeNext();
    bool _contextNext(bool advance);
    void finish();
    void abandon(const char* reason);

    // ---- Running a step (TiroCourseSteps.cpp)
    void runStep(Context_t& step);
    void perform(Context_t& step);
    // False when the step cannot be carried out.
    bool runCommand(Context_t& step);
    bool openBattle(Context_t& step);
    bool showTalk(const Context_t& step);
    bool highlight(const Context_t& step);
    void lockScreen(bool locked);
    void holdTouches();

    // ---- Binding steps to triggers, and hearing from them
    TiroCourseTrigger* findTrigger(const Context_t& step) const;
    void bind(Context_t& step, TiroCourseTrigger* ready);
    void _executeTriggerNext(Context_t* step);
    void _resumeTrigger(TiroCourseTrigger* ready);
    void waitAgain(Context_t& lost);
    void touchTiroClick(const std::string& name);
    bool onTouchBegan();

    std::vector<Tiro_t> tiros_;
    engine::Node* talkLayer_ = nullptr;
    std::vector<TiroCourseTrigger*> triggers_;
    bool active_ = true;
    bool go_ = false;  // the current step is done, and the next frame moves on
    int resumeTiroId_ = Tiro_t::kNone;
    Tiro_t* tiro_ = nullptr;
    std::vector<Tiro_t*> waitStack_;  // put aside while a tiro that they wait for runs
};

}  // namespace pelmora

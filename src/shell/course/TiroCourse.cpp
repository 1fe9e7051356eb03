/*
 * Walks the player through the script's tiros one step at a time. The end of a step is noted in
 * go_, and the next update calls execute, which clears the screen, then moves on within the tiro
 * or picks another, and finishes the course when neither works. A step either binds to a
 * registered trigger or waits until one is reported ready. Steps, triggers and callbacks hold
 * plain pointers to each other, so tiros_ must not be resized once loadScript has filled it, and a
 * trigger must unregister before it goes.
 */
#include "shell/course/TiroCourse.h"

#include <algorithm>
#include <utility>

#include "db/records/DBUser.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "shell/course/TutorialNode.h"

namespace pelmora {
using namespace engine;

namespace {

// Saved on a skip. While the script's last id is below 1000, loadScript turns this progress down,
// so the course does not come back.
constexpr const char* kSkippedProgress = "1000";
constexpr const char* kBeyondScriptProgress = "1000,1000";
// As a step's first parameter, it stands for the trigger of the step's tiro.
constexpr int kTirosTrigger = -1;

bool namesScreen(const Context_t& step) {
    return step.execute == "panel" || step.execute == "click_btn";
}

bool showsSomething(const Context_t& step) {
    return step.execute == "show_talk" || step.execute == "click_btn";
}

}  // namespace

// The base constructor has already run when the pointer is set, so the course does not register as
// a trigger of its own.
TiroCourse::TiroCourse() {
    s_tiroCourse = this;
}

// The screens may outlive the course. Their callbacks capture this course and their current step
// lies in tiros_, so both are cut off here.
TiroCourse::~TiroCourse() {
    if (s_tiroCourse == this) s_tiroCourse = nullptr;
    for (TiroCourseTrigger* trigger : std::exchange(triggers_, {})) {
        trigger->setCurrentStep(nullptr);
        trigger->setCallResume({});
        trigger->setCallback({}, nullptr);
    }
}

bool TiroCourse::init() {
    if (const std::string progress = DBUser::sharedInstance()->getTiroId(); !progress.empty()) {
        resumeTiroId_ = parseInt(progress);
    }
    // Finished progress is tested first, which spares a finished player the reading of the script.
    active_ = resumeTiroId_ != kFinished && loadScript();
    if (!active_) return false;

    setUpdating(true);
    TutorialNode& overlay = add<TutorialNode>();
    overlay.setVisible(false);
    overlay.setTouchAction([this](const std::string& name) { touchTiroClick(name); }, false);
    // The course is a trigger too: with the overlay set, it can call showMask and hideMask itself.
    setCallback({}, &overlay);
    talkLayer_ = &add();
    return true;
}

bool TiroCourse::loadScript() {
    auto script = readCourseScript();
    if (!script) return false;
    tiros_ = std::move(*script);
    // Relies on the last tiro having the highest id. With a last id of 40, saved progress of 41
    // starts no course, while 40 resumes at the last tiro.
    if ((tiros_.empty() ? 0 : tiros_.back().id) < resumeTiroId_) {
        DBUser::sharedInstance()->setTiroId(kBeyondScriptProgress);
        return false;
    }
    return !tiros_.empty();
}

Tiro_t* TiroCourse::getTiroById(int id) {
    const auto found = std::ranges::find(tiros_, id, &Tiro_t::id);
    return found == tiros_.end() ? nullptr : &*found;
}

// ---- Moving through the script

void TiroCourse::update(float) {
    // The flag is cleared before execute runs, because a step such as "next" raises it again at
    // once. That step is then followed in the next frame, not by a nested call.
    if (std::exchange(go_, false)) execute();
}

void TiroCourse::execute() {
    if (!active_) return;
    _clear();
    if (tiro_ && _contextNext(true)) return;
    if (!_executeNext()) finish();
}

// Runs while the step is still the current one, so its own noclear decides. The flag also keeps
// the touch lock, which stays until the next step sets its own.
void TiroCourse::_clear() {
    if (tiro_) tiro_->visited = true;
    if (step() && step()->noclear) return;
    talkLayer_->removeAllChildren();
    hideMask();
    lockScreen(false);
}

// A tiro put aside comes first, then the saved progress, once, then file order. Say tiro 5 waits
// for tiro 3, which has not run: 5 goes on the stack, 3 runs, and the next call takes 5 back and
// finds 3 visited. Since visited is not saved, a restart at 5 runs 3 first again.
bool TiroCourse::_executeNext() {
    if (!waitStack_.empty()) {
        tiro_ = waitStack_.back();
        waitStack_.pop_back();
    } else if (resumeTiroId_ != Tiro_t::kNone) {
        tiro_ = getTiroById(std::exchange(resumeTiroId_, Tiro_t::kNone));
        if (!tiro_) logError("newbie course: the saved progress names no tiro");
    } else {
        tiro_ = !tiro_ ? &tiros_.front() : tiro_ == &tiros_.back() ? nullptr : tiro_ + 1;
    }

    while (tiro_ && tiro_->waitid != Tiro_t::kNone) {
        Tiro_t* awaited = getTiroById(tiro_->waitid);
        if (awaited && awaited->visited) break;
        // The stack's size reveals a ring. With two tiros that wait for each other, both are on
        // the stack after two rounds, and the third gives up.
        if (!awaited || waitStack_.size() >= tiros_.size()) {
            logError("newbie course: tiro %d waits for a tiro that can never run", tiro_->id);
            return false;
        }
        waitStack_.push_back(std::exchange(tiro_, awaited));
    }
    if (!tiro_) return false;
    tiro_->current = tiro_;
    return _contextNext(false);
}

// With steps A and B, current goes from the tiro itself to A, to B and then to null. False tells
// execute that this tiro has nothing left.
bool TiroCourse::_contextNext(bool advance) {
    Tiro_t& tiro = *tiro_;
    if (advance) {
        if (tiro.steps.empty() || !tiro.current) return false;
        if (tiro.current == &tiro) {
            tiro.current = &tiro.steps.front();
        } else {
            if (tiro.current->trigger) tiro.current->trigger->executeEnd(tiro.current);
            tiro.current = tiro.current == &tiro.steps.back() ? nullptr : tiro.current + 1;
            if (!tiro.current) return false;
        }
    }

    Context_t& next = *tiro.current;
    // Saved before the delay and before the step shows, so quitting in the middle of a step
    // resumes from that step's progress.
    DBUser::sharedInstance()->setTiroId(next.abortid.empty() ? tiro.abortid : next.abortid);
    if (next.delayTime > 0) {
        // Until a talk or a highlight shows, a tap would reach the screen beneath: it could open a panel over the
        // lesson's button, or take the button away.
        if (showsSomething(next)) holdTouches();
        // The course may have ended or moved on during the delay, hence the check. The hold on
        // touches is lifted before the step sets its own lock.
        run(act::sequence(act::delay(next.delayTime), act::call([this, &next] {
                              if (step() != &next) return;
                              lockScreen(false);
                              runStep(next);
                          })));
    } else {
        runStep(next);
    }
    return true;
}

// A second call does nothing. The tiro is dropped before _clear so that a noclear step cannot keep
// the overlay. Removal waits for the next tick, as the call may come from the overlay's own touch
// action.
void TiroCourse::finish() {
    if (!std::exchange(active_, false)) return;
    tiro_ = nullptr;
    _clear();
    nextTick([this] { removeFromParent(); });
}

// Needs a current step, and reads it before finish drops the tiro.
void TiroCourse::abandon(const char* reason) {
    logError("newbie course: step %d of tiro %d %s", step()->id, tiro_->id, reason);
    finish();
}

// ---- Triggers

void TiroCourse::registerTrigger(TiroCourseTrigger* trigger) {
    // When a trigger's constructor makes this call, the derived part does not exist yet: the base
    // versions of these setters run, and getTriggerId would not give the screen's own number.
    trigger->setCallback([this](Context_t* done) { _executeTriggerNext(done); }, overlay());
    trigger->setCallResume([this](TiroCourseTrigger* ready) { _resumeTrigger(ready); });
    triggers_.push_back(trigger);
}

void TiroCourse::unregisterTrigger(TiroCourseTrigger* trigger) {
    std::erase(triggers_, trigger);
    Context_t* current = step();
    // A tap that slipped in before the step's highlight came may have closed the screen it waited for.
    const bool lostItsScreen = current && current->trigger == trigger && current->process == "wait" &&
                               namesScreen(*current) && !current->waiting && !go_;
    for (Tiro_t& tiro : tiros_) {
        if (tiro.trigger == trigger) tiro.trigger = nullptr;
        for (Context_t& each : tiro.steps) {
            if (each.trigger == trigger) each.trigger = nullptr;
        }
    }
    if (lostItsScreen) waitAgain(*current);
}

// The step waits for its screen once more, so that the lesson shows again when the player comes back to it.
void TiroCourse::waitAgain(Context_t& lost) {
    hideMask();
    // By the next tick the step may have moved on or found a screen, so everything is checked
    // again. runStep then looks for the screen afresh and waits if there is none.
    nextTick([this, &lost] {
        if (step() == &lost && !lost.trigger && !lost.waiting && !go_) runStep(lost);
    });
}

// A "wait" step never finds a trigger among those present, so it holds out for the next one
// reported ready. If several screens share an id, the one registered first wins.
TiroCourseTrigger* TiroCourse::findTrigger(const Context_t& step) const {
    const auto isNamed = [&](TiroCourseTrigger* trigger) { return trigger->getTriggerId() == step.getParameInt(0); };
    if (step.execute == "battle") return tiro_->trigger && isNamed(tiro_->trigger) ? tiro_->trigger : nullptr;
    if (step.execute == "wait") return nullptr;
    if (!namesScreen(step)) return tiro_->trigger;
    const auto found = std::ranges::find_if(triggers_, isNamed);
    return found == triggers_.end() ? nullptr : *found;
}

// A "click_btn" step with "7,start" binds to screen 7, and one with "-1,start" to the tiro's
// trigger. A ready screen with another id leaves the step unbound, and it goes on waiting. An
// existing binding is kept.
void TiroCourse::bind(Context_t& step, TiroCourseTrigger* ready) {
    if (step.trigger) return;
    const bool byId = namesScreen(step) ? step.getParameInt(0) != kTirosTrigger : step.execute == "battle" && ready;
    if (step.execute == "wait") {
        step.trigger = ready;
    } else if (!byId) {
        step.trigger = tiro_->trigger;
    } else if (!ready) {
        step.trigger = findTrigger(step);
    } else if (ready->getTriggerId() == step.getParameInt(0)) {
        step.trigger = ready;
    }
}

void TiroCourse::_executeTriggerNext(Context_t* done) {
    // A report counts if the course has no current step or if it is about the current one. A
    // report on a step already left is ignored, as is one on a step that waits or that needs a
    // tap.
    if (!step() || (done == step() && !done->waiting && !done->click)) go_ = true;
}

void TiroCourse::_resumeTrigger(TiroCourseTrigger* ready) {
    Context_t* waiting = step();
    if (!waiting || !waiting->waiting || waiting->trigger) return;
    bind(*waiting, ready);
    if (!waiting->trigger) return;
    // The step still counts as waiting until the tick, so an early report that it is done has no
    // effect.
    nextTick([this, waiting] {
        // Should the screen have gone again meanwhile, the step waits for the next.
        if (step() != waiting || !waiting->trigger) return;
        waiting->waiting = false;
        waiting->resumeAction();
    });
}

// ---- Touches

void TiroCourse::touchTiroClick(const std::string& name) {
    if (name == TutorialNode::kSkipAction) {
        DBUser::sharedInstance()->setTiroId(kSkippedProgress);
        return finish();
    }
    Context_t* current = step();
    if (!current) return;
    // Clears before the trigger hears of the tap, so whatever touchClick puts up is not wiped
    // again.
    _clear();
    if (current->click) {
        go_ = true;
    } else if (current->trigger) {
        current->trigger->touchClick(current);
    }
}

// The lock and holdTouches use the same listener of this node, so unlocking ends either of them.
void TiroCourse::lockScreen(bool locked) {
    if (!locked) return stopListeningToTouches();
    listenToTouches({.began = [this](const Touch&) { return onTouchBegan(); }, .swallows = true});
}

// Unlike the screen lock, this lets no touch count as the step's tap: the step has yet to show.
void TiroCourse::holdTouches() {
    listenToTouches({.began = [](const Touch&) { return true; }, .swallows = true});
}

bool TiroCourse::onTouchBegan() {
    if (step() && step()->screenlock && step()->click) go_ = true;
    return true;
}

}  // namespace pelmora

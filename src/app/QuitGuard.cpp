/*
 * Holds back the end of the game while the save can't be flushed, and settles how the game ends
 * after that. A refused end moves the state from Playing to Trying, and the step hook then flushes
 * at intervals until it works or the time is up. After that a dialog asks the player, and its two
 * answers lead back to Trying or to an end with a reported loss. One step counter serves both
 * waiting states, so it is set to zero at each change between them.
 */
#include "app/QuitGuard.h"

#include <fmt/format.h>

#include <utility>

#include "battle/scenes/BattleSceneBase.h"
#include "config/tables/LanguageConfig.h"
#include "db/LocalDBManager.h"
#include "engine/core/Log.h"
#include "engine/platform/Runtime.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"
#include "shell/UIBase.h"

namespace pelmora {
using namespace engine;

namespace {

// Above the newbie course and every tip, so that nothing hides the question.
constexpr int kDialogZ = 100000;
constexpr int kShadeOpacity = 180;

// The system's words, for the log.
std::string causeOfFailure() {
    const std::string cause = LocalDBManager::sharedInstance()->failure();
    // The failure text can be empty even though a flush has failed, and the log line still needs a
    // reason.
    return cause.empty() ? "the save folder refuses it" : cause;
}

// The same for the player, who needs to know what to mend rather than the system's words for it.
std::string causeForPlayer() {
    switch (LocalDBManager::sharedInstance()->fault()) {
        case DataUtil::DiskFault::Full:
            return word("save_cause_full");
        case DataUtil::DiskFault::ReadOnly:
            return word("save_cause_read_only");
        case DataUtil::DiskFault::Gone:
            return word("save_cause_gone");
        case DataUtil::DiskFault::Other:
            break;
    }
    return word("save_cause_other");
}

// The battle on the screen, if one is.
BattleSceneBase* currentBattle() {
    const GameManager& game = *GameManager::sharedInstance();
    // The flag alone is not enough, because the scene layer searched below may be null.
    if (!game.battleIsCurrent || !game.sceneLayer) return nullptr;
    for (const Ref<Node>& screen : game.sceneLayer->children()) {
        if (auto* battle = dynamic_cast<BattleSceneBase*>(screen.get())) return battle;
    }
    return nullptr;
}

// The question, built as the game's other dialogs are.
class LayerSaveLost : public UIBase {
public:
    LayerSaveLost(std::function<void()> tryAgain, std::function<void()> quit)
        : UIBase(0, "UINode/Community/LayerSaveLost.csb"), tryAgain_(std::move(tryAgain)), quit_(std::move(quit)) {}

    bool init() override {
        if (!UIBase::init()) return false;
        setBlackBG(false, kShadeOpacity);
        std::string text = word("save_lost_desc");
        // Only the first %s is filled in, and a text without one is shown as it is.
        if (const auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, causeForPlayer());
        root().need<Text>("descText").setText(text);
        return true;
    }

    void buttonClick(Button& sender, TouchEvent) override {
        // Either leaves the question; the callbacks may end the game.
        const auto answer = sender.name() == "retryBtn" ? tryAgain_ : sender.name() == "quitBtn" ? quit_ : nullptr;
        // Buttons with other names leave the dialog open.
        if (!answer) return;
        // The answer is a copy of the stored callback, so it can still be called even if closing
        // destroys the dialog.
        closeThis();
        answer();
    }

private:
    std::function<void()> tryAgain_;
    std::function<void()> quit_;
};

}  // namespace

bool QuitGuard::mayEnd() {
    // Asking again while the end is already held must not restart the count, or repeated closing
    // would keep putting off the question.
    if (state_ != State::Playing) return false;
    LocalDBManager& save = *LocalDBManager::sharedInstance();
    if (save.flush()) return true;
    logInfo("The save refuses what was played (%s); it is tried again before the game ends", save.failure().c_str());
    state_ = State::Trying;
    steps_ = 0;
    return false;
}

void QuitGuard::mustEnd() {
    // Works in any state, so it may come while the question is still showing.
    if (!endIfSaved()) quitAnyway();
}

void QuitGuard::afterStep() {
    if (state_ == State::Playing) return;
    ++steps_;
    if (state_ == State::Trying) {
        // Tries fall on steps 10, 20 and so on up to 80. The eighth comes just before the
        // question, which appears only if that try fails as well.
        if (steps_ % kStepsBetweenTries == 0 && endIfSaved()) return;
        if (steps_ >= kTrySteps) ask();
    } else if (steps_ % kStepsBetweenTriesWhileAsking == 0) {
        endIfSaved();
    }
}

bool QuitGuard::endIfSaved() {
    if (!LocalDBManager::sharedInstance()->flush()) return false;
    logInfo("All that was played is saved; the game ends");
    endRun();
    return true;
}

void QuitGuard::ask() {
    logInfo("The save still refuses what was played; the player is asked whether to try again or to quit anyway");
    state_ = State::Asking;
    // The count starts over, so the first try behind the question comes 40 steps later.
    steps_ = 0;
    auto dialog = make<LayerSaveLost>([this] { tryAgain(); }, [this] { quitAnyway(); });
    // Without a dialog nobody could answer, and the end would be held for as long as the save
    // refuses.
    if (!dialog) return quitAnyway();
    // The player cannot fight under the question, so the battle waits for the answer.
    BattleSceneBase* battle = currentBattle();
    // Only a battle that is being fought is paused and noted. One the player had paused already
    // stays paused after the answer.
    pausedBattle_ = battle && battle->battleState == BATTLE_FIGHTING;
    if (pausedBattle_) battle->pauseVector();
    Node* top = GameManager::sharedInstance()->topLayer;
    (top ? *top : *stage().scene()).addChild(dialog, kDialogZ);
}

void QuitGuard::tryAgain() {
    // Gives the save another 80 steps before the question returns. The battle runs on meanwhile.
    state_ = State::Trying;
    steps_ = 0;
    BattleSceneBase* battle = currentBattle();
    // The battle is looked up afresh rather than kept from ask, and is resumed only if it is still
    // paused. The exchange clears the note whatever the other checks say.
    if (std::exchange(pausedBattle_, false) && battle && battle->battleState == BATTLE_PAUSED) battle->resumeVector();
}

void QuitGuard::quitAnyway() {
    LocalDBManager& save = *LocalDBManager::sharedInstance();
    // The cause is read once, so the log and the message passed to endRun name the same one.
    const std::string cause = causeOfFailure();
    logError("The game ends with %zu changes unsaved, all that was played since saving stopped (%s)",
             save.waitingCount(), cause.c_str());
    endRun(fmt::format("what was played since saving stopped was not saved ({})", cause));
}

}  // namespace pelmora

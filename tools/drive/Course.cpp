// Goes through the newbie course as a player would who only does what it shows.
#include "battle/scenes/BattleSceneBase.h"
#include "drive/Bot.h"
#include "drive/Input.h"
#include "drive/Nodes.h"
#include "engine/scene/Stage.h"
#include "shell/course/TiroCourse.h"
#include "shell/course/TutorialNode.h"

using namespace pelmora;

namespace drive {
namespace {

constexpr int kLongestLesson = 40 * 400;
constexpr int kFramesToRead = 12;

// What `each-lesson` asked to run at every step, with the step's number added to its last word.
std::string lessonCommand;

// What the hand points at, if it shows.
engine::Node* highlighted() {
    const engine::Node* marker = findNode("courseMarker");
    return marker ? static_cast<TutorialNode*>(marker->parent())->target() : nullptr;
}

bool isTalkWaiting() {
    return TiroCourse::s_tiroCourse && TiroCourse::s_tiroCourse->touchListener() && findNode("courseTalk");
}

// The joystick is held until the hand goes away. Anything else is tapped.
void obey(Driver& driver) {
    const engine::Node* node = isTalkWaiting() ? nullptr : highlighted();
    if (!node || node->name() != "runRight")
        return tapAt(driver, node ? centreOf(*node) : engine::windowSize().centre());
    engine::stage().touches().press(0, centreOf(*node));
    if (!driver.stepUntil([&] { return highlighted() != node || isTalkWaiting(); })) throw Error("running led nowhere");
    engine::stage().touches().release(0, engine::windowSize().centre());
}

// Goes on until the course ends or `isThere`, which is told how many steps have been taken.
void followUntil(Driver& driver, const std::function<bool(int)>& isThere, const std::string& shotPrefix = "") {
    Bot bot(driver);
    const auto deadline = driver.framesStepped() + kLongestLesson;
    for (int steps = 0; TiroCourse::s_tiroCourse && !isThere(steps);) {
        if (driver.framesStepped() > deadline) throw Error("the course did not lead there");
        if (isTalkWaiting() || highlighted()) {
            bot.letGo();
            driver.step(kFramesToRead);
            ++steps;
            if (!shotPrefix.empty()) runCommand(driver, fmt::format("shot {}{:02}.png", shotPrefix, steps));
            if (!lessonCommand.empty()) runCommand(driver, fmt::format("{}-{:02}", lessonCommand, steps));
            obey(driver);
            driver.step(kFramesToRead);
        } else if (const BattleSceneBase* battle = BattleSceneBase::current()) {
            bot.act(*battle);
        } else {
            driver.step();
        }
    }
}

void follow(Driver& driver, const Arguments& arguments) {
    followUntil(
        driver, [&](int) { return findNode(arguments.word(0)) != nullptr; }, arguments.rest(1));
}

void takeSteps(Driver& driver, const Arguments& arguments) {
    followUntil(driver, [&](int steps) { return steps == arguments.number(0) || findNode(arguments.word(1)); });
}

void eachLesson(Driver&, const Arguments& arguments) {
    lessonCommand = arguments.rest(0);
}

void expectNoCourse(Driver& driver, const Arguments&) {
    driver.step(2);
    if (TiroCourse::s_tiroCourse) throw Error("the course still runs");
}

const Commands commands{
    {"follow PATH [PREFIX]", "does what the course shows until the node is visible or it ends; can shoot each step",
     follow},
    {"lessons N PATH", "the same, for at most N steps", takeSteps},
    {"each-lesson COMMAND...", "runs that at every step that follow and lessons take, the step's number added",
     eachLesson},
    {"graduated", "fails while the newbie course runs", expectNoCourse},
};

}  // namespace
}  // namespace drive

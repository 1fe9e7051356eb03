// The promises of the scene graph that the game leans on.
#include <gmock/gmock.h>

#include "engine/scene/Stage.h"
#include "engine/scene/Timeline.h"
#include "support/Sandbox.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Each test gets a scene of its own on the one shared stage. The destructor takes it off the stage
// before the members go, because listeners made by recorder() write to `heard` through `this`.
class SceneTest : public testing::Test {
protected:
    SceneTest() { stage().runScene(scene); }
    ~SceneTest() override { stage().runScene(nullptr); }

    static void steps(int count) {
        while (count-- > 0) stage().step();
    }
    static void tap() {
        // Press and release come with no step between them, so whatever a tap causes has to happen
        // inside these two calls.
        stage().touches().press(0, {5, 5});
        stage().touches().release(0, {5, 5});
    }
    TouchListener recorder(const std::string& name, bool swallows = false) {
        // The comma expression notes the name and then gives true, which takes the touch. Whether
        // listeners further back still hear it depends on `swallows` alone.
        return {.began = [=, this](const Touch&) { return heard.push_back(name), true; }, .swallows = swallows};
    }

    pelmora::test::Sandbox sandbox;
    Ref<Node> scene = make<Node>();
    std::vector<std::string> heard;
};

// A node whose timeline has "swing" (6 frames, events at 0, 1, 2 and 6) and "lean".
struct Puppet : Node {
    bool init() override {
        add().setName("arm");
        using Property = TimelineData::Property;
        // The timeline is built after "arm" is added, since its data refers to that child by name;
        // index 0 in the poses and tracks is the place in `targets`.
        timeline.emplace(
            *this,
            std::make_shared<TimelineData>(TimelineData{
                .targets = {"arm"},
                .restPose = {{0, Property::X, {{0, 0}}}, {0, Property::Rotation, {{0, 0}}}},
                .animations = {
                    {"swing", 6, {{0, Property::X, {{0, 0}, {6, 60}}}}, {{0, "a"}, {1, "b"}, {2, "c"}, {6, "d"}}},
                    {"lean", 60, {{0, Property::Rotation, {{0, 30}}}}, {{0, "lean"}}}}}));
        startAnimating();
        return true;
    }
    void animate(float dt) override { timeline->advance(dt); }
    // Optional because it needs the node itself and its child, so it can only be made in init().
    std::optional<Timeline> timeline;
};

// Six ways for a node to be called back, one per case. The callback removes the node's parent, and
// with it the node, while the node's own code is still running.
TEST_F(SceneTest, ANodeAndItsAncestorsOutliveTheCallbackThatRemovesThem) {
    using Callback = std::function<void()>;
    const std::pair<const char*, std::function<void(Puppet&, Callback)>> cases[] = {
        {"action", [](Node& node, Callback f) { node.run(act::call(f)); }},
        {"timer", [](Node& node, Callback f) { node.after("key", 0, f); }},
        {"next tick", [](Node& node, Callback f) { node.nextTick(f); }},
        {"notice", [](Node& node, Callback f) { node.observe("ping", [f](const Payload&) { f(); }); }},
        {"touch", [](Node& node, Callback f) { node.listenToTouches({[f](const Touch&) { return f(), true; }}); }},
        {"timeline",
         [](Puppet& node, Callback f) {
             node.timeline->onEvent([f](const auto&, Node&) { f(); });
             node.timeline->play("swing", Loop::Yes);
         }},
    };
    for (const auto& [name, arm] : cases) {
        SCOPED_TRACE(name);
        // Weak references, so that the test itself keeps neither node alive and can see exactly
        // when they go.
        const Weak<Node> panel = refTo(&scene->add());
        const Weak<Puppet> node = refTo(&panel.lock()->add<Puppet>());
        int calls = 0;
        arm(*node.lock(), [&] {
            ++calls;
            scene->removeAllChildren();
            // Already out of the scene, yet both must still exist until the callback returns;
            // otherwise the code that called it would go on in a destroyed node.
            EXPECT_FALSE(panel.expired() || node.expired());
        });
        // One pass sets off all six kinds of callback, so the loop body needs no cases. The second
        // pass shows that a removed node is not called again.
        for (int twice = 0; twice < 2; ++twice) {
            steps(1);
            notifications().post("ping");
            tap();
        }
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(panel.expired() && node.expired());
    }
}

// The numbers fit a step of 1/40 s: the sequence lasts 0.2 + 0.1 s, which is 12 steps, and the
// timer of 0.1 s fires every 4. Only 4 + 7 + 1 steps run unpaused, so it ticks 3 times.
TEST_F(SceneTest, ActionsAndTimersKeepExactStepsAndHoldWhilePaused) {
    Node& node = scene->add();
    int ticks = 0;
    node.every("tick", 0.1f, [&](float) { ++ticks; });
    node.run(act::sequence(act::moveBy(0.2f, {80, 0}), act::delay(0.1f), act::hide()), 7);
    // This runs beside the sequence and both change the position: the jump's x target of 0 must
    // not undo the 80 that moveBy adds.
    node.run(act::jumpTo(0.2f, {0, 10}, 50, 1));

    steps(4);
    // Half way through the jump: 5 of the 10 upwards, plus the full height of 50 at the top of the
    // arc.
    EXPECT_NEAR(node.position().y, 55, 0.01);
    node.setPaused(true);
    // Far more steps than the actions have left; if pausing did not hold them, the node would be
    // hidden by the checks below.
    steps(40);
    node.setPaused(false);
    steps(7);
    EXPECT_NEAR(node.position().x, 80, 0.01);
    EXPECT_NEAR(node.position().y, 10, 0.01);
    EXPECT_TRUE(node.visible() && node.hasAction(7));
    steps(1);
    EXPECT_FALSE(node.visible() || node.hasAction(7));
    EXPECT_EQ(ticks, 3);
}

// Neither the call nor the loop takes time, so without a limit of one pass a step this would never
// return from the first one.
TEST_F(SceneTest, AnEndlessActionOfNoLengthRunsOnceAStep) {
    int passes = 0;
    scene->run(act::forever(act::call([&] { ++passes; })));
    steps(3);
    EXPECT_EQ(passes, 3);
}

TEST_F(SceneTest, TimelineEventsFireOnceEachInOrderAtAnySpeed) {
    for (const float speed : {0.3f, 1.f, 3.f}) {
        SCOPED_TRACE(speed);
        heard.clear();
        Timeline& timeline = *scene->add<Puppet>().timeline;
        timeline.onEvent([&](const std::string& name, Node&) { heard.push_back(name); });
        timeline.onLastFrame([&] { heard.push_back("end"); });
        timeline.play("swing", Loop::Yes);
        // play() fires nothing by itself: at speed 0 even the event of frame 0 waits, until the
        // speed is set again.
        timeline.setSpeed(0);
        steps(5);
        EXPECT_THAT(heard, IsEmpty());

        timeline.setSpeed(speed);
        steps(40);
        // Keeps the first two rounds, however many the speed allowed. Had fewer than ten entries
        // come, the padding of empty strings would fail the comparison.
        heard.resize(10);
        EXPECT_THAT(heard, ElementsAre("a", "b", "c", "d", "end", "a", "b", "c", "d", "end"));
        scene->removeAllChildren();
    }
}

TEST_F(SceneTest, AnAnimationStartedByAnEventDropsTheRestOfTheOldOne) {
    Puppet& puppet = scene->add<Puppet>();
    puppet.timeline->onEvent([&](const std::string& name, Node&) {
        heard.push_back(name);
        // Switches animation from inside the event of frame 0. The later "b", "c" and "d" belong
        // to "swing" and must not come, though ten steps follow.
        if (name == "a") puppet.timeline->play("lean", Loop::No);
    });
    puppet.timeline->play("swing", Loop::No);
    steps(10);
    EXPECT_THAT(heard, ElementsAre("a", "lean"));
    // "lean" has no track for x, so the arm has to stand at its rest pose there and not where
    // "swing" moved it.
    EXPECT_EQ(puppet.need("arm").position().x, 0);
    EXPECT_EQ(puppet.need("arm").rotation(), 30);
}

// Fixed listeners with a negative order come before the nodes and those with a positive one after.
// Among nodes a child precedes its parent, unless its z is below 0, as for "behind".
TEST_F(SceneTest, TouchesGoToFixedListenersThenTopmostNodesUntilSwallowed) {
    const auto late = stage().touches().addFixedListener(1, recorder("late"));
    const auto early = stage().touches().addFixedListener(-1, recorder("early"));
    Node& panel = scene->add();
    panel.listenToTouches(recorder("panel"));
    panel.add().listenToTouches(recorder("front"));
    Node& behind = panel.add();
    behind.listenToTouches(recorder("behind"));
    behind.setZ(-1);
    Node& hidden = scene->add();
    // Swallows on purpose: if a hidden parent did not keep its children from touches, this one
    // would cut the list short.
    hidden.add().listenToTouches(recorder("hidden", true));
    hidden.setVisible(false);

    tap();
    EXPECT_THAT(heard, ElementsAre("early", "front", "panel", "behind", "late"));

    heard.clear();
    // The listener turns swallowing on while it handles the touch, and that counts for this same
    // touch: "behind" and "late" hear nothing. The panel is missing from the list only because its
    // new listener records nothing.
    panel.listenToTouches({[&](const Touch&) { return panel.touchListener()->swallows = true; }});
    tap();
    EXPECT_THAT(heard, ElementsAre("early", "front"));
}

TEST_F(SceneTest, EachFingerStaysWithWhoeverTookIt) {
    for (const bool left : {true, false}) {
        // Both listeners are offered each press; the comparison makes one take x below 100 and the
        // other the rest.
        scene->add().listenToTouches({
            .began = [left](const Touch& touch) { return (touch.location.x < 100) == left; },
            .ended = [left, this](const Touch&) { heard.push_back(left ? "left" : "right"); },
            .swallows = true,
        });
    }
    auto& touches = stage().touches();
    touches.press(1, {10, 0});
    touches.press(2, {500, 0});
    // The fingers have changed sides by now. Finger 2 lifts at x 10 but was taken at 500, so
    // "right" hears of it, and first.
    touches.release(2, {10, 0});
    touches.release(1, {500, 0});
    EXPECT_THAT(heard, ElementsAre("right", "left"));
}

TEST_F(SceneTest, ANodeThatALayoutLacksIsLoggedAndStoodInFor) {
    scene->add().setName("hero");
    Puppet& standIn = scene->need<Puppet>("hero");
    EXPECT_FALSE(standIn.isShown());
    EXPECT_EQ(&scene->need<Puppet>("hero"), &standIn);
    EXPECT_THAT(sandbox.log(), HasSubstr("node: hero"));
}

}  // namespace
}  // namespace engine

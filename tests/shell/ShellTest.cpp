// The shell's widgets and online services, on the shipped content.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <thread>

#include "db/LocalDBManager.h"
#include "engine/core/Files.h"
#include "engine/scene/FrameAnimation.h"
#include "engine/scene/Stage.h"
#include "shell/LoadScene.h"
#include "shell/MainScene.h"
#include "shell/PanelManager.h"
#include "shell/UIAnimationCache.h"
#include "shell/services/TimeManager.h"
#include "shell/tips/MdlTipmsg.h"
#include "shell/widgets/ChangeTextNode.h"
#include "shell/widgets/UIPackageManager.h"
#include "support/Sandbox.h"

namespace pelmora {
namespace {

using namespace engine;

// Unlike the course tests, these read the built assets in place. The stage, the HTTP settings and
// the managers are global, so the destructor has to put back whatever a test changed.
class ShellTest : public testing::Test {
protected:
    ShellTest() {
        // The sandbox member is already built when this body runs, so the folder set here is the
        // one that stands.
        files::setAssetFolder(BUILD_FOLDER "/assets");
        LocalDBManager::sharedInstance();
        PanelManager::sharedInstance()->setPanelRoot(scene);
        stage().runScene(scene);
    }
    ~ShellTest() override {
        stage().runScene(nullptr);
        // Clears the server address and the canned responder, which would otherwise answer the
        // next test's requests.
        http::setServer({});
        http::setResponder({});
        UIPackageManager::deleteInstance();
        TimeManager::purgeInstance();
        LocalDBManager::purgeInstance();
    }

    static void steps(int count) {
        while (count-- > 0) stage().step();
    }

    test::Sandbox sandbox;
    Ref<Node> scene = make<Node>();
};

TEST_F(ShellTest, ARollReportsEveryChangeAndLandsExactly) {
    auto& label = scene->add<Label>();
    auto& roller = label.add<ChangeTextNode>();
    // The third number is the count of frames the roll must take, no more and no fewer: one frame
    // before the end the label is still coloured, and on the last it turns white.
    const struct { int from, to, steps; } cases[] = {{0, 5, 10}, {100, 40, 20}, {7, 123456789, 150}};
    for (const auto& [from, to, stepCount] : cases) {
        int total = 0;
        roller.setDefaultNumber(label, from);
        // The changes are signed and have to add up to the whole distance: rolling from 100 to 40
        // must total -60, with nothing lost to rounding on the way.
        roller.stepAction = [&](int change) { total += change; };
        roller.setTargetNumber(to);
        steps(stepCount - 1);
        EXPECT_EQ(label.style().color, to > from ? kYellow : kRed);
        steps(1);
        EXPECT_EQ(label.text(), std::to_string(to));
        EXPECT_EQ(label.style().color, kWhite);
        EXPECT_EQ(total, to - from);
    }
}

// The column where the overlay puts it, 150 points below the window's top. Bursts pushed in one frame and a few
// frames apart, of words of several widths, are watched frame by frame until they settle, and then until they expire.
TEST_F(ShellTest, TipsStandApartOnTheirBandsInsideTheWindowAndExpire) {
    // One column serves all the bursts, so each burst has to be gone before the next begins. The
    // 26 is the font size, which returns in the line spacing below, and the 2 is a tip's life in
    // seconds.
    const auto column = MdlTipmsg::create(20, "", 26, kRed, 2);
    column->setPosition({windowSize().width / 2, windowSize().height - 150});
    scene->addChild(column);
    // What one visible tip looks like in a single frame. The ink is in world coordinates, to be
    // held against the window and the other tips, while the height is the slot's own position
    // within the column.
    struct Shown {
        std::string text;
        Rect ink;
        float height;  // above the column's line
        float lineHeight;
        std::optional<Rect> band;
        int bandOpacity = 0;
    };
    const auto shown = [&] {
        std::vector<Shown> tips;
        for (const auto& slot : column->children()) {
            const auto* text = slot->child<RichText>(2);
            // Slots without words, and those whose words have faded out completely, do not count
            // as shown.
            if (!text || text->opacity() == 0) continue;
            Shown tip{text->text(), text->toWorldTransform().apply(text->inkBox()), slot->position().y,
                      text->size().height};
            for (const auto& part : slot->children()) {
                // A part that is no band yields nothing, so a tip without one keeps an empty
                // optional, which look() reports.
                if (const auto band = MdlTipmsg::bandCoverOf(*part)) {
                    tip.band = band;
                    tip.bandOpacity = part->opacity();
                }
            }
            tips.push_back(tip);
        }
        return tips;
    };
    const auto isWithin = [](const Rect& inner, const Rect& outer) {
        // Half a point of tolerance on each side, so that fractional positions do not fail the
        // test.
        constexpr float kSlack = 0.5f;
        return inner.minX() >= outer.minX() - kSlack && inner.maxX() <= outer.maxX() + kSlack &&
               inner.minY() >= outer.minY() - kSlack && inner.maxY() <= outer.maxY() + kSlack;
    };
    // Checks a single frame, and so must be called after every step to catch a fault that lasts
    // only while tips are moving. The text passed in names the burst in a failure message.
    const auto look = [&](const std::string& when) {
        const std::vector<Shown> tips = shown();
        for (auto tip = tips.begin(); tip != tips.end(); ++tip) {
            EXPECT_TRUE(isWithin(tip->ink, Rect::of({}, windowSize())))
                << when << tip->text << " " << tip->ink.x << "," << tip->ink.y << " " << tip->ink.width << "x"
                << tip->ink.height;
            // This has to be an ASSERT because the next check dereferences the band. It leaves
            // only the lambda; the test itself goes on to the next frame.
            ASSERT_TRUE(tip->band) << when << tip->text;
            EXPECT_TRUE(isWithin(tip->ink, *tip->band)) << when << tip->text;
            EXPECT_EQ(tip->bandOpacity, 255) << when << tip->text;
            // Starting after the current tip compares each pair once and never a tip with itself.
            for (auto other = std::next(tip); other != tips.end(); ++other) {
                const Rect shared = tip->ink.intersection(other->ink);
                // Two tips are apart if their overlap is at most one point in either direction;
                // both must exceed that for a collision.
                EXPECT_TRUE(shared.width <= 1 || shared.height <= 1) << when << tip->text << " on " << other->text;
            }
        }
    };
    const struct {
        int count;
        int framesApart;
    } bursts[] = {{2, 0}, {3, 0}, {25, 0}, {5, 3}, {4, 9}};
    for (const auto& [count, framesApart] : bursts) {
        const std::string burst = fmt::format("{} tips {} frames apart: ", count, framesApart);
        for (int index = 0; index < count; ++index) {
            // Even numbers get the long words and odd ones the short, so neighbours differ in
            // width. The number at the end identifies the tip later.
            column->pushTipMsg((index % 2 ? "tip " : "a far longer tip, ") + std::to_string(index));
            for (int frame = 0; frame < framesApart; ++frame) {
                steps(1);
                look(burst);
            }
        }
        // Twenty frames, half a second, for the last tip to settle before the final heights are
        // measured.
        for (int frame = 0; frame < 20; ++frame) {
            steps(1);
            look(burst);
        }
        // As many as the room above allows, the newest on the line and each older one a line higher: the text's
        // height and the font size.
        std::map<float, std::string> byHeight;
        // The map sorts by height, so it runs from the newest tip on the line up to the oldest.
        // Two tips at the same height would share one entry, and the size check below would then
        // fail.
        for (const Shown& tip : shown()) byHeight[tip.height] = tip.text;
        // The room holds three tips. After the burst of 25 those are numbers 24, 23 and 22.
        const int fit = std::min(count, 3);
        EXPECT_EQ(column->showingCount(), fit) << burst;
        ASSERT_EQ(byHeight.size(), static_cast<std::size_t>(fit)) << burst;
        const float line = std::floor(shown().front().lineHeight) + 26;
        int newest = count - 1;
        for (const auto& [height, text] : byHeight) {
            // In the burst of 25 the newest is 24, so its height is 0 lines; 23 stands at one line
            // and 22 at two. The count goes down in the next check, after both have used it.
            EXPECT_FLOAT_EQ(height, static_cast<float>(count - 1 - newest) * line) << burst << text;
            EXPECT_THAT(text, testing::EndsWith(std::to_string(newest--))) << burst;
        }
        // Another 80 frames are 2 s, a tip's whole life, on top of the 20 spent settling, so even
        // the last one pushed has expired and faded.
        steps(80);
        EXPECT_EQ(column->showingCount(), 0) << burst;
        EXPECT_THAT(shown(), testing::IsEmpty()) << burst;
    }
}

// A tip keeps its own clock when a newer one lifts it: pushed up 1.9 s into its 2 s, it still goes a tenth of a second
// later, and only the newer one shows on.
TEST_F(ShellTest, ALiftedTipExpiresOnItsOwnClock) {
    const auto column = MdlTipmsg::create(20, "", 26, kRed, 2);
    column->setPosition({windowSize().width / 2, windowSize().height - 150});
    scene->addChild(column);
    // A settled tip stands at 0 or higher, so -1 can only mean that no slot carries these words
    // any more.
    const auto heightOf = [&](const std::string& text) {
        for (const auto& slot : column->children()) {
            const auto* words = slot->child<RichText>(2);
            if (words && words->text() == text) return slot->position().y;
        }
        return -1.0f;
    };
    column->pushTipMsg("older");
    // At 0.025 s a frame, 76 frames are 1.9 s.
    steps(76);
    column->pushTipMsg("newer");
    // The older tip is now at 78 frames, 1.95 s, so both still count, and the newer one has begun
    // to push it up.
    steps(2);
    EXPECT_EQ(column->showingCount(), 2);
    EXPECT_GT(heightOf("older"), 0) << "on its way up";
    // At 82 frames, 2.05 s, the older tip is past its time, while the newer one has had only 0.15
    // s.
    steps(4);
    EXPECT_EQ(column->showingCount(), 1);
    // Enough for the older tip's fade to finish and its words to go, yet the newer one is only 36
    // frames, 0.9 s, into its life.
    steps(30);
    EXPECT_EQ(column->showingCount(), 1) << "the newer one has its own 2 s";
    EXPECT_EQ(heightOf("older"), -1) << "faded and gone";
}

// Gold and crystals fly to their counters and every other item to the VIP badge; each lands on its target's body,
// not on an edge where half the icon hangs off it.
TEST_F(ShellTest, AFlyingIconLandsInTheMiddleOfItsTarget) {
    scene->addChild(MainScene::create(nullptr));
    // Item 21 stands in for all items that are neither gold nor crystals.
    const std::pair<int, const char*> cases[] = {{1, "GoldNode"}, {2, "CrystalNode"}, {21, "vipBtn"}};
    for (const auto& [item, targetName] : cases) {
        const Node* target = scene->find(std::string_view(targetName));
        ASSERT_TRUE(target) << targetName;
        const Rect box = target->worldBox();
        const Vec2 landing = MainScene::s_pInstance->getMoveItemPos(item);
        // Being inside the box is not enough, since a point on its lower edge would pass too; the
        // next check holds the height to within a point of the centre.
        EXPECT_TRUE(box.contains(landing)) << targetName << " " << landing.x << "," << landing.y;
        EXPECT_NEAR(landing.y, box.centre().y, 1) << targetName;
    }
}

TEST_F(ShellTest, AnEndingSpaceLeavesItsSuccessorsAnimations) {
    auto& cache = *UIAnimationCache::createInstance();
    // Opens the same space twice before either is closed, as when a new home screen is built while
    // the old one still exists.
    for (int screen = 0; screen < 2; ++screen) {
        cache.beginSpace("home");
        cache.registerAni("glow");
    }
    // The first end only answers one of the two begins. The animation must last until the second,
    // or the newer screen would lose its glow.
    cache.endSpace("home");
    EXPECT_TRUE(animations().contains("glow"));
    cache.endSpace("home");
    EXPECT_FALSE(animations().contains("glow"));
}

TEST_F(ShellTest, OnlyTheBorrowerThatHoldsTheGridGivesItBack) {
    auto& lender = *UIPackageManager::getInstance();
    Node& first = scene->add();
    Node& second = scene->add();
    lender.setPushNode(first, nullptr);
    // The second borrower takes the grid over without the first giving it back. It also hangs it
    // on a child of its own, not on the node it later passes to popNode().
    lender.setPushNode(second.add(), [](ItemIcon&) {});
    // The first no longer holds the grid, so its late return must change nothing.
    lender.popNode(first);
    EXPECT_TRUE(lender.package().isDescendantOf(second));
    // The grid sits deeper inside this node, so being an ancestor of its parent is enough to
    // return it.
    lender.popNode(second);
    EXPECT_EQ(lender.package().parent(), nullptr);
    // The click handler goes with the loan, so a grid that nobody holds cannot call back into its
    // last borrower.
    EXPECT_FALSE(lender.package().itemClick);
}

TEST_F(ShellTest, TheClockTakesOnlySoundTimesAndToleratesSmallDrift) {
    // An expected 0 means the reply was refused. Only a positive JSON number counts: zero, a
    // number in quotes, an array and a page of HTML all leave the clock unset.
    const std::pair<std::string, int> cases[] = {
        {R"({"time":100})", 100}, {R"({"time":0})", 0}, {R"({"time":"100"})", 0}, {"[1]", 0}, {"<html>", 0}};
    for (const auto& [body, time] : cases) {
        // A new instance for each reply, so that a time accepted earlier cannot carry over. The
        // responder is in place before the instance is created.
        TimeManager::purgeInstance();
        http::setResponder([reply = body](const auto&) { return http::Response{true, reply}; });
        const TimeManager& clock = *TimeManager::sharedInstance();
        steps(10);
        EXPECT_EQ(clock.isGetServerTime(), time > 0) << body;
        EXPECT_EQ(clock.getServerTime(), time) << body;
    }
    TimeManager& clock = *TimeManager::sharedInstance();
    // The first number is what the clock shows when the server says 100. A difference of 2 either
    // way is kept, so 98 stays 98; a difference of 3 is corrected, so 103 becomes 100.
    for (const auto& [shown, after] : {std::pair{98, 98}, {102, 102}, {103, 100}, {97, 100}}) {
        clock.serverTime = shown;
        clock.setServerTime(100);
        EXPECT_EQ(clock.getServerTime(), after);
    }
}

TEST_F(ShellTest, TheVersionCheckSwitchesOffersAndAlwaysClosesItsOverlay) {
    // Offers go off only when the response is true and the result is anything but true, be it 1 or
    // missing. A reply that cannot be understood leaves them as they were.
    const struct {
        std::string body;
        bool offersOn;
    } cases[] = {
        {R"({"response":true,"data":{"result":true}})", true},
        {R"({"response":true,"data":{"result":1}})", false},
        {R"({"response":true})", false},
        {R"({"response":"yes","data":3})", true},
        {std::string(100000, '['), true},
        {"", true},
    };
    // The handler runs on the server's thread, hence the atomic. Replies are handed out in order,
    // which relies on each LoadScene sending exactly one request.
    std::atomic<std::size_t> next = 0;
    httplib::Server server;
    // Each connection closes after one request, so none stays open and idle between cases.
    server.set_keep_alive_max_count(1);
    server.Post("/Handler.ashx", [&](const auto& request, auto& reply) {
        EXPECT_THAT(request.body, testing::StartsWith("request=version_gift&version="));
        reply.set_content(cases[next++].body, "text/plain");
    });
    // Binding before the thread starts makes the port known here. The system picks a free one, so
    // parallel runs do not collide.
    http::setServer("http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1")));
    // Declared after the server, so it is joined before the server is destroyed. The join can
    // return only because stop() is called at the end.
    const std::jthread listener([&] { server.listen_after_bind(); });

    for (const auto& [body, offersOn] : cases) {
        // Set again for every case, so that an expected false proves that this reply switched the
        // offers off.
        TimeManager::sharedInstance()->giftOffersOn = true;
        scene->addChild(LoadScene::create());
        // The reply comes over a real connection, so frames alone would not wait for it. With a
        // sleep of 1 ms a try, the loop gives up after some ten seconds, and the check below then
        // fails.
        for (int tries = 0; scene->child("HttpLoading") && tries < 10'000; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            steps(1);
        }
        EXPECT_FALSE(scene->child("HttpLoading"));
        EXPECT_EQ(TimeManager::sharedInstance()->giftOffersOn, offersOn) << body.substr(0, 60);
        scene->removeAllChildren();
    }
    server.stop();
}

}  // namespace
}  // namespace pelmora

// The shell's widgets and online services, on the shipped content.
#include <gmock/gmock.h>
#include <httplib.h>

#include <thread>

#include "db/LocalDBManager.h"
#include "engine/core/Files.h"
#include "engine/scene/FrameAnimation.h"
#include "engine/scene/Stage.h"
#include "shell/LoadScene.h"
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

class ShellTest : public testing::Test {
protected:
    ShellTest() {
        files::setAssetFolder(BUILD_FOLDER "/assets");
        LocalDBManager::sharedInstance();
        PanelManager::sharedInstance()->setPanelRoot(scene);
        stage().runScene(scene);
    }
    ~ShellTest() override {
        stage().runScene(nullptr);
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
    const struct { int from, to, steps; } cases[] = {{0, 5, 10}, {100, 40, 20}, {7, 123456789, 150}};
    for (const auto& [from, to, stepCount] : cases) {
        int total = 0;
        roller.setDefaultNumber(label, from);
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

TEST_F(ShellTest, TipsReuseTheOldestSlotNeverOverlapAndExpire) {
    const auto column = MdlTipmsg::create(20, "", 26, kRed, 2);
    scene->addChild(column);
    for (int i = 0; i < 25; ++i) column->pushTipMsg(std::to_string(i));
    steps(20);
    std::map<int, std::string> byHeight;
    for (const auto& slot : column->children()) {
        byHeight[static_cast<int>(std::lround(slot->position().y))] = slot->need<RichText>(2).text();
    }
    ASSERT_EQ(byHeight.size(), 20u);
    EXPECT_EQ(byHeight.begin()->second, "24");
    EXPECT_EQ(byHeight.rbegin()->second, "5");
    steps(64);
    EXPECT_EQ(column->showingCount(), 0);
}

TEST_F(ShellTest, AnEndingSpaceLeavesItsSuccessorsAnimations) {
    auto& cache = *UIAnimationCache::createInstance();
    for (int screen = 0; screen < 2; ++screen) {
        cache.beginSpace("home");
        cache.registerAni("glow");
    }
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
    lender.setPushNode(second.add(), [](ItemIcon&) {});
    lender.popNode(first);
    EXPECT_TRUE(lender.package().isDescendantOf(second));
    lender.popNode(second);
    EXPECT_EQ(lender.package().parent(), nullptr);
    EXPECT_FALSE(lender.package().itemClick);
}

TEST_F(ShellTest, TheClockTakesOnlySoundTimesAndToleratesSmallDrift) {
    const std::pair<std::string, int> cases[] = {
        {R"({"time":100})", 100}, {R"({"time":0})", 0}, {R"({"time":"100"})", 0}, {"[1]", 0}, {"<html>", 0}};
    for (const auto& [body, time] : cases) {
        TimeManager::purgeInstance();
        http::setResponder([reply = body](const auto&) { return http::Response{true, reply}; });
        const TimeManager& clock = *TimeManager::sharedInstance();
        steps(10);
        EXPECT_EQ(clock.isGetServerTime(), time > 0) << body;
        EXPECT_EQ(clock.getServerTime(), time) << body;
    }
    TimeManager& clock = *TimeManager::sharedInstance();
    for (const auto& [shown, after] : {std::pair{98, 98}, {102, 102}, {103, 100}, {97, 100}}) {
        clock.serverTime = shown;
        clock.setServerTime(100);
        EXPECT_EQ(clock.getServerTime(), after);
    }
}

TEST_F(ShellTest, TheVersionCheckSwitchesOffersAndAlwaysClosesItsOverlay) {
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
    std::atomic<std::size_t> next = 0;
    httplib::Server server;
    server.set_keep_alive_max_count(1);
    server.Post("/Handler.ashx", [&](const auto& request, auto& reply) {
        EXPECT_THAT(request.body, testing::StartsWith("request=version_gift&version="));
        reply.set_content(cases[next++].body, "text/plain");
    });
    http::setServer("http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1")));
    const std::jthread listener([&] { server.listen_after_bind(); });

    for (const auto& [body, offersOn] : cases) {
        TimeManager::sharedInstance()->giftOffersOn = true;
        scene->addChild(LoadScene::create());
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

// A small battle on the real engine, with nothing drawn: a flat map, two heroes and a few kinds of monster.
#pragma once

#include <gmock/gmock.h>

#include <map>
#include <string>

#include "battle/fighters/RoleSprite.h"
#include "battle/hud/BattleProgress.h"
#include "battle/hud/BattleUI.h"
#include "battle/scenes/BattleScene.h"
#include "battle/world/BattleMap.h"
#include "config/tables/PersonConfig.h"
#include "config/values/ToolUtil.h"
#include "support/Sandbox.h"

namespace pelmora::test {

using engine::Vec2;

inline constexpr float kGround = 100;
inline constexpr float kHeroStart = 200;

// Monster ids. Each has 100 health and no mind, and its id is its kind where it has one of its own.
enum : int { kGrunt = 5, kElite = 6, kBoss = 7, kSpikes = 8, kScenery = 9, kArmoured = 20, kMoneyTree = 21 };
// Item ids beside gold and crystals.
enum : int { kOre = 5, kHealingHerb = 6, kRageHerb = 7, kMightHerb = 8, kSecondHerosBow = 9 };

// Keeps the results, offers and scores that a real battle would hand on.
class ProbeBattle : public BattleScene {
public:
    using BattleScene::autoOpenDoor;
    using BattleScene::debrisPool;
    using BattleScene::directionSprite;
    using BattleScene::doorNode;
    using BattleScene::dropSpritePool;
    using BattleScene::hitNumLabelPool;

    // The real result screen, which pays.
    void showRealResult(bool won) { BattleScene::showStageResult(won); }
    void setScore(int amount) override { score += amount; }
    void endBattle() override { ++timesLeft; }

    std::vector<bool> results;
    Callback closeOffer;
    int score = 0;
    int timesLeft = 0;

private:
    void showStageResult(bool won) override { results.push_back(won); }
    bool showGiftbag(const Giftbag_t&, Callback closed) override;
};

class BattleTest : public testing::Test {
protected:
    BattleTest();
    ~BattleTest() override;

    // ---- Before `start`. The first record of an id wins, so what is added here replaces the fixture's own.
    void addRecords(const std::string& table, const std::string& xml);
    // A body with every animation, whose first attack runs for `length` frames with these events.
    void addBodyLayout(const std::string& path, const std::string& events, int length = 30);
    // Writes the tables and opens the save, so that a test can change it. `start` does so otherwise.
    void openSave();
    void deploySecondHero();

    // Loads the battle and lets the hero land.
    void start(int level = 1, int chapter = 1, int id = 1);

    static void step(int frames = 1);
    // How many frames it took. Fails the test when it does not happen.
    static int stepUntil(const std::function<bool()>& happened, int most = 1000);

    RoleSprite& hero() const { return *battle->nowRole; }
    engine::Ref<PersonBase> spawn(int monsterId, float x, int dropLib = 0);
    // One whole swing of the hero's first attack.
    void swing();
    static void afflict(PersonBase& victim, Attr effect, int seconds);

    engine::Node& node(const std::string& name) const { return battle->need(name); }
    static void press(Vec2 place, int finger = 0);
    static void release(Vec2 place, int finger = 0);
    static void tap(const engine::Node& target);
    bool isMenuOpen() const { return battle->child(100000) != nullptr; }
    // Waits for the menu to open.
    void tapMenu(int tag);
    bool logged(const std::string& text) const { return sandbox.log().find(text) != std::string::npos; }

    Sandbox sandbox;
    std::string obstacles;  // besides the ground
    std::string waves = R"(<Wave ID="1" startRect="2800,0,100,640" waveRect="0,0,3000,640"/>)";
    engine::Ref<ProbeBattle> battle;

private:
    void addLayouts();

    std::map<std::string, std::string> tables_;
    bool saveIsOpen_ = false;
};

}  // namespace pelmora::test

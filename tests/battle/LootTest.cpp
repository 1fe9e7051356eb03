// Drops, pickups and the pools they come from.
#include "BattleFixture.h"
#include "battle/loot/DropBase.h"
#include "battle/loot/HitNumLabel.h"
#include "config/tables/ItemConfig.h"
#include "engine/scene/FrameAnimation.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Label.h"

namespace pelmora::test {
namespace {

class LootTest : public BattleTest {
protected:
    static const ItemConfig_t* item(int id) { return ItemConfig::sharedInstance()->getItemConfig(id); }
    int pickedUp(int id) const { return countOf(battle->battleProgress->dropItems, id); }

    // What the damage numbers on the map draw, in window points, oldest first.
    std::vector<engine::Rect> numbersDrawn() const {
        std::vector<engine::Rect> boxes;
        for (const auto& child : battle->battleMap->getLand().children()) {
            if (!dynamic_cast<HitNumLabel*>(child.get()) || !child->isShown()) continue;
            std::optional<engine::Rect> drawn;
            for (const auto& part : child->children()) {
                if (!part->visible()) continue;
                const engine::Rect box = part->worldBox();
                drawn = drawn ? engine::Rect{std::min(drawn->x, box.x), std::min(drawn->y, box.y),
                                             std::max(drawn->maxX(), box.maxX()) - std::min(drawn->x, box.x),
                                             std::max(drawn->maxY(), box.maxY()) - std::min(drawn->y, box.y)}
                              : box;
            }
            if (drawn) boxes.push_back(*drawn);
        }
        return boxes;
    }
    engine::Vec2 onLand(engine::Vec2 window) const { return battle->battleMap->getLand().toLocal(window); }
};

TEST_F(LootTest, AMonsterSpraysSinglePiecesThatCollectThemselves) {
    addRecords("Drop", R"(<DropLib ID="1"><DropItems weight="10" itemMap="1:3|5:2|9:1|404:1"/></DropLib>)");
    start();
    for (const int kills : {1, 2}) {
        spawn(kGrunt, 800, 1)->addHP(-100);
        EXPECT_EQ(battle->dropVec.size(), 5u) << "the bow belongs to a hero who is not deployed";
        stepUntil([&] { return battle->dropVec.empty(); });
        EXPECT_EQ(pickedUp(1), 3 * kills);
        EXPECT_EQ(pickedUp(kOre), 2 * kills);
        EXPECT_EQ(battle->dropSpritePool.size(), 5u);
    }
    EXPECT_TRUE(logged("404"));
}

TEST_F(LootTest, PlacedLootWaitsToBeTouched) {
    waves += R"(<DorpItem itemID="5" count="3" pos="500,140"/><DorpItem itemID="404" count="1"/>)";
    addRecords("Drop", R"(<DropLib ID="1"><DropItems weight="1" itemMap="1:40"/></DropLib><DropLib ID="2"/>)");
    addRecords("MapObject",
               R"(<MapObject ID="1"><DropObject libID="1" bornPos="500,150"/><DropObject libID="2"/></MapObject>)");
    start();
    step(100);
    ASSERT_EQ(battle->dropVec.size(), 2u);
    hero().setX(500);
    step();
    EXPECT_EQ(pickedUp(kOre), 3);
    EXPECT_EQ(pickedUp(1), 40);
}

TEST_F(LootTest, HerbsActAtOnceAndAreNotKept) {
    start();
    hero().addHP(-500);
    for (const int herb : {kHealingHerb, kRageHerb, kMightHerb})
        battle->creatDrop(item(herb), 2, {kHeroStart, 150}, false);
    step();
    EXPECT_EQ(hero().health(), 700);
    EXPECT_EQ(hero().rage(), 600);
    EXPECT_EQ(hero().buffs().at(Attr::atn).time, 6);
    EXPECT_TRUE(battle->dropVec.empty() && battle->battleProgress->dropItems.empty());

    hero().addHP(-1000);
    battle->creatDrop(item(kHealingHerb), 1, {kHeroStart, 150}, false);
    step();
    EXPECT_EQ(hero().health(), 0) << "a herb does not raise the dead";
}

TEST_F(LootTest, GoldRainScoresWhenCaughtAndIsLostOnLanding) {
    start(0, 1, 5);
    battle->creatDropDown(item(1), 30, 1, 2, {kHeroStart, 503});
    battle->creatDropDown(item(1), 7, 1, 2, {600, 503});
    battle->creatDropDown(nullptr, 1, 1, 2, {kHeroStart, 503});
    EXPECT_EQ(stepUntil([&] { return battle->dropVec.empty(); }), 41);
    EXPECT_EQ(battle->score, 30);
    EXPECT_EQ(pickedUp(1), 0);
}

TEST_F(LootTest, ADropsNameKeepsUnderTheHudAndGoesWhenTheDropFliesToItsCounter) {
    start();
    const float floor = battle->battleUI->topRowFloor();
    ASSERT_LT(floor, engine::windowSize().height) << "the fixture's HUD has buttons at the top";
    const auto nameOf = [](const DropBase& drop) {
        for (const auto& child : drop.children()) {
            if (auto* label = dynamic_cast<engine::Label*>(child.get())) return label;
        }
        return static_cast<engine::Label*>(nullptr);
    };
    // Loot that waits to be touched: under the HUD, up among it, and where the hero stands.
    for (const float y : {floor - 150, floor + 40}) battle->creatDrop(item(5), 1, onLand({800, y}), false);
    battle->creatDrop(item(5), 1, hero().position() + Vec2(0, 50), false);
    step();
    ASSERT_EQ(battle->dropVec.size(), 3u);
    EXPECT_TRUE(nameOf(*battle->dropVec[0])->isShown());
    EXPECT_FALSE(nameOf(*battle->dropVec[1])->isShown());
    EXPECT_FALSE(nameOf(*battle->dropVec[2])->isShown()) << "on its way to the counter";
    EXPECT_FALSE(battle->dropVec[2]->isRemoved());
}

TEST_F(LootTest, DamageNumbersThatLandTogetherStandClearOfEachOtherAndOfTheWindowsEdges) {
    start();
    const engine::Size window = engine::windowSize();
    const float ceiling = battle->battleUI->topRowFloor();
    constexpr float kRounding = 0.01f;
    const auto expectApartAndInView = [&](int frames, std::size_t shown) {
        for (int frame = 0; frame < frames; ++frame) {
            step();
            const auto boxes = numbersDrawn();
            ASSERT_EQ(boxes.size(), shown);
            for (std::size_t a = 0; a < boxes.size(); ++a) {
                const engine::Rect& box = boxes[a];
                EXPECT_TRUE(box.minX() >= 0 && box.maxX() <= window.width && box.maxY() <= ceiling + kRounding)
                    << "number " << a << " past the window or over the HUD on frame " << frame;
                // While a newer number pops up, the older ones are still on their way up from under it.
                if (frame < 5) continue;
                for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                    EXPECT_FALSE(box.intersects(boxes[b])) << "numbers " << a << " and " << b << " on frame " << frame;
                }
            }
        }
    };
    // A blow to a pack: equal numbers on one spot, one of them critical; and numbers landing at the window's edges.
    const std::vector<std::pair<engine::Vec2, bool>> hits{{{500, 120}, false}, {{500, 120}, false},
                                                          {{500, 120}, true},  {{500, 120}, false},
                                                          {{510, 110}, false}, {{window.width - 5, 300}, false},
                                                          {{5, 320}, false},   {{300, window.height - 5}, false}};
    for (const auto& [spot, crit] : hits) {
        battle->creatHitNum(onLand(spot), -1234, crit);
        const bool inside = spot.x > 200 && spot.x < window.width - 200 && spot.y < ceiling - 100;
        if (inside) {
            EXPECT_EQ(battle->battleMap->getLand().children().back()->position(), onLand(spot)) << "where it hit";
        }
    }
    expectApartAndInView(30, hits.size());
    step(10);

    // More than fit under the HUD: the oldest give way.
    for (int i = 0; i < 12; ++i) battle->creatHitNum(onLand({500, 120}), -1234, false);
    const std::size_t fit = numbersDrawn().size();
    EXPECT_LT(fit, 12u);
    EXPECT_GT(fit, 4u);
    expectApartAndInView(20, fit);
}

TEST_F(LootTest, DamageNumbersAreReusedAndThePoolsGoWithTheBattle) {
    start();
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 25; ++i) hero().changeHP(-1, false);
        EXPECT_EQ(battle->hitNumLabelPool.size(), 0u);
        step(40);
        EXPECT_EQ(battle->hitNumLabelPool.size(), 25u);
    }
    hero().changeHP(-1, false);
    EXPECT_TRUE(engine::animations().contains(kPickUpAnimation));
    engine::stage().runScene(nullptr);
    EXPECT_EQ(battle->hitNumLabelPool.size(), 0u);
    EXPECT_FALSE(engine::animations().contains(kPickUpAnimation));

    const engine::Weak<engine::Node> left = std::exchange(battle, nullptr);
    EXPECT_TRUE(left.expired());
}

}  // namespace
}  // namespace pelmora::test

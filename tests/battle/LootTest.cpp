// Drops, pickups and the pools they come from.
#include "../engine/Pictures.h"
#include "BattleFixture.h"
#include "battle/loot/DropBase.h"
#include "battle/loot/DropSprite.h"
#include "battle/loot/HitNumLabel.h"
#include "config/tables/ItemConfig.h"
#include "engine/scene/FrameAnimation.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace pelmora::test {
namespace {

// Follows loot and damage numbers from the moment they appear until they are collected or returned
// to their pools. Tests write items, drop libraries and map objects before start(), then cause
// drops by a kill or by calling the battle's creat functions, and step until dropVec is empty.
// What was kept is read from the battle's progress, what was scored from its score. The layout
// tests compare boxes in window points, so positions are converted to the map's land before
// anything is placed there.
class LootTest : public BattleTest {
protected:
    static const ItemConfig_t* item(int id) { return ItemConfig::sharedInstance()->getItemConfig(id); }
    // Counts what the battle has credited, not what lies on the map, so herbs and caught gold rain
    // do not appear here.
    int pickedUp(int id) const { return countOf(battle->battleProgress->dropItems, id); }

    // What the damage numbers on the map draw, in window points, oldest first.
    std::vector<engine::Rect> numbersDrawn() const {
        std::vector<engine::Rect> boxes;
        for (const auto& child : battle->battleMap->getLand().children()) {
            // Labels that are not shown are passed over, so the result holds just what the player
            // sees at this moment.
            if (!dynamic_cast<HitNumLabel*>(child.get()) || !child->isShown()) continue;
            // Stays empty until a visible part is found, so a number with nothing to draw adds no
            // box at all.
            std::optional<engine::Rect> drawn;
            for (const auto& part : child->children()) {
                if (!part->visible()) continue;
                const engine::Rect box = part->worldBox();
                // Grows the box to cover both parts. Parts from 10 to 20 and from 18 to 30 give a
                // left edge of 10 and a width of 30 - 10 = 20.
                drawn = drawn ? engine::Rect{std::min(drawn->x, box.x), std::min(drawn->y, box.y),
                                             std::max(drawn->maxX(), box.maxX()) - std::min(drawn->x, box.x),
                                             std::max(drawn->maxY(), box.maxY()) - std::min(drawn->y, box.y)}
                              : box;
            }
            if (drawn) boxes.push_back(*drawn);
        }
        return boxes;
    }
    // The map scrolls under the window, so a point chosen on the window has to be converted before
    // loot or a number is put there.
    engine::Vec2 onLand(engine::Vec2 window) const { return battle->battleMap->getLand().toLocal(window); }
};

TEST_F(LootTest, AMonsterSpraysSinglePiecesThatCollectThemselves) {
    // Each unit becomes a piece of its own: 3 of item 1 and 2 of item 5 make the five expected.
    // The bow adds none, and 404, which has no item behind it, is only logged.
    addRecords("Drop", R"(<DropLib ID="1"><DropItems weight="10" itemMap="1:3|5:2|9:1|404:1"/></DropLib>)");
    start();
    for (const int kills : {1, 2}) {
        spawn(kGrunt, 800, 1)->addHP(-100);
        EXPECT_EQ(battle->dropVec.size(), 5u) << "the bow belongs to a hero who is not deployed";
        stepUntil([&] { return battle->dropVec.empty(); });
        EXPECT_EQ(pickedUp(1), 3 * kills);
        EXPECT_EQ(pickedUp(kOre), 2 * kills);
        // After the second kill the pool still holds five sprites and not ten, so the second burst
        // was served from the first one's.
        EXPECT_EQ(battle->dropSpritePool.size(), 5u);
    }
    EXPECT_TRUE(logged("404"));
}

TEST_F(LootTest, PlacedLootWaitsToBeTouched) {
    // The wave text is read when the battle starts, so it has to be added before that. Of the four
    // placements only two can appear: item 404 does not exist and drop library 2 is empty.
    waves += R"(<DorpItem itemID="5" count="3" pos="500,140"/><DorpItem itemID="404" count="1"/>)";
    addRecords("Drop", R"(<DropLib ID="1"><DropItems weight="1" itemMap="1:40"/></DropLib><DropLib ID="2"/>)");
    addRecords("MapObject",
               R"(<MapObject ID="1"><DropObject libID="1" bornPos="500,150"/><DropObject libID="2"/></MapObject>)");
    start();
    // Loot from a kill would have collected itself long before 100 frames are over; placed loot
    // must still be lying there.
    step(100);
    ASSERT_EQ(battle->dropVec.size(), 2u);
    hero().setX(500);
    step();
    EXPECT_EQ(pickedUp(kOre), 3);
    // Placed loot keeps its whole count in one piece: a single drop is worth 40 here, where a
    // monster would spray singles.
    EXPECT_EQ(pickedUp(1), 40);
}

TEST_F(LootTest, HerbsActAtOnceAndAreNotKept) {
    start();
    // The loss makes room for the healing; at full health the herb's effect could not be seen. The
    // two herbs then bring 500 up to 700.
    hero().addHP(-500);
    for (const int herb : {kHealingHerb, kRageHerb, kMightHerb})
        battle->creatDrop(item(herb), 2, {kHeroStart, 150}, false);
    step();
    EXPECT_EQ(hero().health(), 700);
    EXPECT_EQ(hero().rage(), 600);
    EXPECT_EQ(hero().buffs().at(Attr::atn).time, 6);
    EXPECT_TRUE(battle->dropVec.empty() && battle->battleProgress->dropItems.empty());

    // This takes more than the 700 he has left, so health stops at 0 and the next herb meets a
    // dead hero.
    hero().addHP(-1000);
    battle->creatDrop(item(kHealingHerb), 1, {kHeroStart, 150}, false);
    step();
    EXPECT_EQ(hero().health(), 0) << "a herb does not raise the dead";
}

TEST_F(LootTest, GoldRainScoresWhenCaughtAndIsLostOnLanding) {
    start(0, 1, 5);
    // The first coin falls on the hero and the second at 600, away from him, so the score must
    // come to 30 and not 37. The call without an item must add nothing.
    battle->creatDropDown(item(1), 30, 1, 2, {kHeroStart, 503});
    battle->creatDropDown(item(1), 7, 1, 2, {600, 503});
    battle->creatDropDown(nullptr, 1, 1, 2, {kHeroStart, 503});
    EXPECT_EQ(stepUntil([&] { return battle->dropVec.empty(); }), 41);
    EXPECT_EQ(battle->score, 30);
    // Caught gold counts as score only; adding it to the dropped items as well would pay it twice.
    EXPECT_EQ(pickedUp(1), 0);
}

TEST_F(LootTest, ADropsNameKeepsUnderTheHudPiecesOverItAndGoesWhenTheDropFliesToItsCounter) {
    start();
    step();
    const engine::Rect autoSwitch = battle->battleUI->automaticBtn->worldBox();
    const auto nameOf = [](const engine::Ref<DropBase>& drop) {
        // The cast relies on the drops of this test being DropSprites.
        return std::dynamic_pointer_cast<DropSprite>(drop)->name();
    };
    // Loot that waits to be touched, its name under the auto switch, up among it, as high beside it; and loot where
    // the hero stands.
    const float x = autoSwitch.centre().x;
    battle->creatDrop(item(5), 1, onLand({x, 200}), false);
    step();
    // The rise is how far the name's centre lies above the point where the drop stands. Measuring
    // it once lets the later drops be placed by where their names should be.
    const float nameRise = nameOf(battle->dropVec[0])->worldBox().centre().y - 200;
    // The name's centre ends up 100 below the lower edge of the switch, in the same column but
    // clear of it.
    battle->dropVec[0]->setPosition(onLand({x, autoSwitch.minY() - 100 - nameRise}));
    for (const float nameX : {x, autoSwitch.minX() - 160}) {
        // Both names are at the height of the switch's centre. The first lies right under it and
        // must hide; the second is 160 to the left of its edge and must stay, so height alone does
        // not decide.
        battle->creatDrop(item(5), 1, onLand({nameX, autoSwitch.centre().y - nameRise}), false);
    }
    battle->creatDrop(item(5), 1, hero().position() + Vec2(0, 50), false);
    // Covering is judged as frames pass, so the names are read only after a step. The drop by the
    // hero is touched in that step and must lose its name while it is still flying.
    step();
    ASSERT_EQ(battle->dropVec.size(), 4u);
    EXPECT_TRUE(nameOf(battle->dropVec[0])->isShown());
    EXPECT_FALSE(nameOf(battle->dropVec[1])->isShown());
    EXPECT_TRUE(nameOf(battle->dropVec[2])->isShown()) << "no part of the HUD stands over it";
    EXPECT_FALSE(nameOf(battle->dropVec[3])->isShown()) << "on its way to the counter";
    EXPECT_FALSE(battle->dropVec[3]->isRemoved());
}

// A monster's loot sprays up together, the pieces crossing one another as they fall: no piece is drawn over the
// name of another.
TEST_F(LootTest, TheNamesOfABurstOfLootLieOverEveryPieceOfIt) {
    // Names need a font to put ink, and pieces a picture.
    sandbox.addAsset("fonts/default.ttf", engine::files::read(BUILD_FOLDER "/assets/fonts/default.ttf").value());
    // The picture is opaque all over, so its whole box hides what lies under it and comparing
    // boxes is fair.
    engine::test::addPicture("ore.png", 80, std::vector<engine::Color>(80 * 80, engine::kWhite));
    addRecords("Item", R"(<Item ID="30" type="1" pickup="AddItem" icon="ore.png" name="Ore"/>)");
    addRecords("Drop", R"(<DropLib ID="1"><DropItems weight="10" itemMap="30:8"/></DropLib>)");
    start();
    spawn(kGrunt, 800, 1)->addHP(-100);
    ASSERT_EQ(battle->dropVec.size(), 8u);
    int namesSeen = 0;
    // The loop ends when all the loot is collected; the limit of 200 keeps a stuck piece from
    // running it forever.
    for (int frame = 0; frame < 200 && !battle->dropVec.empty(); ++frame) {
        step();
        // The order in which the map draws its nodes.
        std::map<const engine::Node*, int> order;
        // The visit order is taken as the drawing order, and a higher number lies on top. It is
        // built again each frame, since nodes come, go and change places.
        battle->battleMap->getLand().forEachDescendant([&](engine::Node& node) { order.emplace(&node, order.size()); });
        for (const auto& named : battle->dropVec) {
            const auto* sprite = dynamic_cast<const DropSprite*>(named.get());
            const engine::Label* name = sprite ? sprite->shownName() : nullptr;
            if (!name || !name->isShown()) continue;
            ++namesSeen;
            // The ink box is used in place of the label's own box, which may have empty margins
            // that a piece can cover without hiding a letter.
            const engine::Rect ink = name->toWorldTransform().apply(name->inkBox());
            for (const auto& other : battle->dropVec) {
                if (other == named) continue;
                for (const auto& part : other->children()) {
                    const auto* piece = dynamic_cast<const engine::Sprite*>(part.get());
                    // A piece drawn before the name lies under it and may overlap it freely; only
                    // pieces drawn later can hide it.
                    if (!piece || !piece->isShown() || !piece->frame() || order[piece] < order[name]) continue;
                    const engine::Rect shared = ink.intersection(piece->worldBox());
                    // An overlap of up to one point in either direction is let pass as a mere
                    // touch of edges.
                    EXPECT_FALSE(shared.width > 1 && shared.height > 1)
                        << name->text() << " under another piece on frame " << frame;
                }
            }
        }
    }
    // Without this the test would also pass if no name had ever been shown.
    EXPECT_GT(namesSeen, 0);
}

TEST_F(LootTest, ADamageNumberRisesFromItsHitWhereNoPieceOfTheHudStandsOverIt) {
    start();
    step();
    // Between the clock and the auto switch, higher than the switch's lower edge, as over a boss's head.
    const Vec2 hit{600, 470};
    battle->creatHitNum(onLand(hit), -1234, false);
    std::vector<float> heights;
    // One height is noted per frame until the number is gone, so the length of the list is also
    // its lifetime in frames.
    for (int frame = 0; frame < 60 && !numbersDrawn().empty(); ++frame) {
        heights.push_back(numbersDrawn().front().centre().y);
        step();
    }
    ASSERT_FALSE(heights.empty());
    EXPECT_NEAR(heights.front(), hit.y, 1) << "it starts at its hit";
    EXPECT_GT(heights.back(), hit.y + 40) << "and rises clear of it";
    EXPECT_GE(heights.size(), 34u) << "for its whole time";
}

TEST_F(LootTest, DamageNumbersThatLandTogetherStandClearOfEachOtherTheHudAndTheWindowsEdges) {
    deploySecondHero();
    start();
    step();
    const engine::Size window = engine::windowSize();
    const auto expectApartAndInView = [&](int frames, std::size_t shown) {
        // The count is checked before the boxes are compared, as a number that vanished early
        // would otherwise pass for one that stands clear. A failed count leaves only this helper,
        // and the test goes on.
        for (int frame = 0; frame < frames; ++frame) {
            step();
            const auto boxes = numbersDrawn();
            ASSERT_EQ(boxes.size(), shown) << "each lives its whole time, on frame " << frame;
            for (std::size_t a = 0; a < boxes.size(); ++a) {
                const engine::Rect& box = boxes[a];
                EXPECT_TRUE(box.minX() >= 0 && box.maxX() <= window.width && box.minY() >= 0 &&
                            box.maxY() <= window.height)
                    << "number " << a << " past the window on frame " << frame;
                for (const engine::Rect& piece : battle->battleUI->topPieces()) {
                    EXPECT_FALSE(box.intersects(piece)) << "number " << a << " over the HUD on frame " << frame;
                }
                // While a newer number pops up, the older ones are still on their way up from under it.
                if (frame < 5) continue;
                // Starting at a + 1 compares each pair once and never a number with itself.
                for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                    EXPECT_FALSE(box.intersects(boxes[b])) << "numbers " << a << " and " << b << " on frame " << frame;
                }
            }
        }
    };
    // A blow to a pack: equal numbers on one spot, one of them critical, under the clock; a pair under the second
    // portrait; and numbers landing at the window's edges.
    const std::vector<std::pair<engine::Vec2, bool>> hits{
        {{470, 420}, false}, {{470, 420}, false}, {{470, 420}, true},  {{470, 420}, false},
        {{480, 410}, false}, {{150, 360}, false}, {{150, 360}, false}, {{window.width - 5, 300}, false},
        {{5, 200}, false}};
    for (const auto& [spot, crit] : hits) battle->creatHitNum(onLand(spot), -1234, crit);
    expectApartAndInView(30, hits.size());
    // These frames let the last of the first numbers go, so that the next count finds exactly 8.
    step(10);

    // A long burst on one fighter under the clock still stands in a column there, every number for its whole time.
    for (int i = 0; i < 8; ++i) battle->creatHitNum(onLand({470, 400}), -1234, false);
    expectApartAndInView(30, 8);
}

TEST_F(LootTest, DamageNumbersAreReusedAndThePoolsGoWithTheBattle) {
    start();
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 25; ++i) hero().changeHP(-1, false);
        // All 25 labels are in use at once here. In the second and third rounds they have just
        // been taken out of the pool, and the 25 found there afterwards, not 50 or 75, show that
        // they were reused.
        EXPECT_EQ(battle->hitNumLabelPool.size(), 0u);
        step(40);
        EXPECT_EQ(battle->hitNumLabelPool.size(), 25u);
    }
    // One number is still in flight when the scene ends. It must not find its way back into a pool
    // that has been emptied.
    hero().changeHP(-1, false);
    EXPECT_TRUE(engine::animations().contains(kPickUpAnimation));
    engine::stage().runScene(nullptr);
    EXPECT_EQ(battle->hitNumLabelPool.size(), 0u);
    EXPECT_FALSE(engine::animations().contains(kPickUpAnimation));

    // The exchange gives up the test's reference, and the temporary holding it is gone by the end
    // of this line. The weak one then expires only if nothing else still holds the battle.
    const engine::Weak<engine::Node> left = std::exchange(battle, nullptr);
    EXPECT_TRUE(left.expired());
}

}  // namespace
}  // namespace pelmora::test

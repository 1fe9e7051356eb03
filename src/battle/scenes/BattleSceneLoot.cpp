// Loot, debris and damage numbers, all of which come from pools and go back to them.
#include <algorithm>
#include <functional>
#include <iterator>

#include "battle/hud/BattleProgress.h"
#include "battle/hud/BattleUI.h"
#include "battle/loot/DebrisSprite.h"
#include "battle/loot/DropSprite.h"
#include "battle/loot/DropSpriteDown.h"
#include "battle/loot/DropSpriteMoveHero.h"
#include "battle/loot/HitNumLabel.h"
#include "battle/scenes/BattleSceneBase.h"
#include "config/tables/DropConfig.h"
#include "config/tables/ItemConfig.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace pelmora {

namespace {

// Puts loot, debris and damage numbers on the map, takes them off again, and keeps their texts
// from covering one another. Drops and debris stay in their vectors until `removeDrop` and
// `removeDebris` find them marked as removed, while a damage number leaves its list through the
// callback it was given. Numbers are placed in two passes: `makeRoomFor` lifts older ones off a
// new one, and `holdHitNums` then presses them down below the HUD, again at each step.
constexpr int kDropZ = 8;
constexpr int kDropNameZ = 9;
constexpr int kHitNumberZ = 11;
constexpr float kHitNumberGap = 2;
constexpr int kCoinsInBurst = 5;
constexpr float kSmallDropScale = 0.5f;

// The cast gives null for a drop of another class and the pool stays as it was, so one drop can be
// offered to several pools in turn.
template <class Kind>
void keepIfOfKind(Pool<Kind>& pool, const Ref<DropBase>& drop) {
    if (auto spare = std::dynamic_pointer_cast<Kind>(drop)) pool.keep(std::move(spare));
}

}  // namespace

// Needs the HUD, which makes `battleProgress`. The tally grows in either case; a pick-up after the
// payout is settled on its own as well.
void BattleSceneBase::pickUp(int itemId, int count) {
    battleProgress->setDropItems(itemId, count);
    if (spoilsBanked) settleLatePickUp(itemId, count);
}

void BattleSceneBase::creatDrop(const ItemConfig_t* item, int count, Vec2 position, bool bounce) {
    if (!item) return;
    const auto drop = dropSpritePool.take();
    drop->setPosition(position);
    drop->setItem(*item, count, this, bounce);
    addDropToVecAndLand(drop);
}

void BattleSceneBase::creatDropMoveHero(const ItemConfig_t* item, int count, Vec2 position) {
    // The null check sits in the loop condition, so a missing item takes nothing from the pool.
    // Each of the five drops is set with the full `count`.
    for (int i = 0; item && i < kCoinsInBurst; ++i) {
        const auto drop = dropMoveHeroPool.take();
        drop->setPosition(position);
        drop->setItem(*item, count, this);
        drop->setScale(kSmallDropScale);
        addDropToVecAndLand(drop);
    }
}

void BattleSceneBase::creatDropDown(const ItemConfig_t* item, int count, float scale, float speed, Vec2 position) {
    if (!item) return;
    const auto drop = dropDownPool.take();
    drop->setPosition(position);
    drop->setItem(*item, count, scale, speed, this);
    drop->setScale(kSmallDropScale);
    addDropToVecAndLand(drop);
}

// One roll picks one outcome, and each item in it falls as a single drop that carries its whole
// count. A roll without an outcome drops nothing.
void BattleSceneBase::creatDropObject(const DropLib_t& library, Vec2 position) {
    const DropItems_t* outcome = library.roll();
    if (!outcome) return;
    for (const auto& [id, entry] : outcome->itemMap) {
        creatDropDown(ItemConfig::sharedInstance()->expectItem(id), entry.count.getInt(), 1, 0, position);
    }
}

void BattleSceneBase::addDropToVecAndLand(const Ref<DropBase>& drop) {
    addToLand(drop, kDropZ);
    // Appending keeps `dropVec` in order of age, which `coversWordsBefore` relies on to tell
    // earlier drops from later ones.
    dropVec.push_back(drop);
}

Node& BattleSceneBase::dropNameLayer() {
    Ref<Node> layer = dropNames_.lock();
    // The layer is made on first use, and made anew if it has gone or hangs on another land than
    // the current one. The weak reference leaves its ownership to the map.
    if (!layer || layer->parent() != &land()) {
        layer = make<Node>();
        land().addChild(layer, kDropNameZ);
        dropNames_ = layer;
    }
    return *layer;
}

void BattleSceneBase::removeDrop() {
    // A drop that fits none of the three pools is simply let go when it leaves the vector.
    std::erase_if(dropVec, [this](const Ref<DropBase>& drop) {
        if (!drop->isRemoved()) return false;
        keepIfOfKind(dropSpritePool, drop);
        keepIfOfKind(dropMoveHeroPool, drop);
        keepIfOfKind(dropDownPool, drop);
        return true;
    });
}

void BattleSceneBase::creatDebris(const std::string& frameName, Vec2 position) {
    const auto debris = debrisPool.take();
    debris->setPosition(position);
    debris->setSprite(frameName, this);
    addToLand(debris, 0);
    debrisVec.push_back(debris);
}

void BattleSceneBase::removeDebris() {
    std::erase_if(debrisVec, [this](const Ref<DebrisSprite>& debris) {
        if (debris->isRemoved()) debrisPool.keep(debris);
        // Read again after the piece went to the pool, so the mark must still be set then for it
        // to leave the list.
        return debris->isRemoved();
    });
}

void BattleSceneBase::creatHitNum(Vec2 position, int value, bool crit) {
    const auto label = hitNumLabelPool.take();
    land().addChild(label, kHitNumberZ);
    // The callback holds a plain pointer, since a counted one would let the label keep itself
    // alive.
    label->showLabel(position, value, crit, [this, shown = label.get()] {
        std::erase(shownHitNums_, shown);
        hitNumLabelPool.keep(refTo(shown));
    });
    // The new label joins the list only afterwards; otherwise it would meet its own box in `taken`
    // and be lifted off itself.
    makeRoomFor(*label);
    shownHitNums_.push_back(label.get());
    holdHitNums();
}

void BattleSceneBase::stepHitNums(float dt) {
    // A number that has had its time leaves the list as it is stepped.
    for (HitNumLabel* label : std::vector(shownHitNums_)) label->advance(dt);
    // Measured before the hold, which asks the HUD for its ceilings.
    battleUI->measureTopPieces();
    holdHitNums();
}

bool BattleSceneBase::coversWordsBefore(const Rect& box, const DropBase& drop) const {
    const bool underNumber = std::ranges::any_of(shownHitNums_, [&](const HitNumLabel* label) {
        return label->visible() && label->parent() &&
               label->parent()->toWorldTransform().apply(label->roomTaken()).intersects(box);
    });
    if (underNumber) return true;
    for (const Ref<DropBase>& earlier : dropVec) {
        // Stops at the drop itself, so of two names that overlap only the later one is told so.
        // With drops A, B and C, B is checked against A alone.
        if (earlier.get() == &drop) return false;
        const auto* sprite = dynamic_cast<const DropSprite*>(earlier.get());
        if (const Label* name = sprite ? sprite->shownName() : nullptr) {
            if (name->toWorldTransform().apply(name->inkBox()).intersects(box)) return true;
        }
    }
    return false;
}

void BattleSceneBase::makeRoomFor(const HitNumLabel& newest) {
    // From the lowest up, each number that the ones placed so far would cover is lifted clear of them all.
    std::vector<HitNumLabel*> shown;
    std::ranges::copy_if(shownHitNums_, std::back_inserter(shown),
                         [](const HitNumLabel* label) { return label->visible(); });
    std::ranges::sort(shown, {}, [](const HitNumLabel* label) { return label->roomTaken().minY(); });
    std::vector<Rect> taken{newest.roomTaken()};
    for (HitNumLabel* label : shown) {
        Rect room = label->roomTaken();
        // A lift can push the box into one already checked, so the scan repeats until nothing
        // touches. It ends because each lift clears one box for good. With the newest at 0–20, an
        // older 10–30 moves to 22–42, and one at 25–45 then goes to 44–64.
        for (bool lifted = true; lifted;) {
            lifted = false;
            for (const Rect& other : taken) {
                if (!room.intersects(other)) continue;
                room.y = other.maxY() + kHitNumberGap;
                lifted = true;
            }
        }
        label->riseAbove(room.minY());
        taken.push_back(room);
    }
}

void BattleSceneBase::holdHitNums() {
    // From the highest down, each number is held under the pieces of the HUD that stand over it and under the numbers
    // already placed over it, so that a column that rises into the portraits or the boss's bar stays a column below
    // them. Where nothing stands over a number, it has its whole rise.
    std::vector<HitNumLabel*> shown;
    std::ranges::copy_if(shownHitNums_, std::back_inserter(shown),
                         [](const HitNumLabel* label) { return label->visible() && label->parent(); });
    std::ranges::sort(shown, std::greater{}, [](const HitNumLabel* label) { return label->risenBox().maxY(); });
    const Node& map = land();
    // Only a box that shares some width with this one and reaches above its bottom edge counts;
    // the lowest underside among them is the ceiling.
    const auto ceilingAmong = [](const std::vector<Rect>& placed, const Rect& box, float ceiling) {
        for (const Rect& other : placed) {
            const bool across = other.minX() < box.maxX() && other.maxX() > box.minX();
            if (across && other.maxY() > box.minY()) ceiling = std::min(ceiling, other.minY());
        }
        return ceiling;
    };
    std::vector<Rect> placed;
    for (HitNumLabel* label : shown) {
        const Rect risen = map.toWorldTransform().apply(label->risenBox());
        Rect box = risen;
        // Each pass takes it below one more of them, so it ends; a little slack keeps rounding from going round.
        constexpr float kSlack = 0.01f;
        // Lowering a box can bring further ones over it, so the limit is asked for again. Under a
        // ceiling of 500, a box at 490–510 drops to 478–498; the next in that column, at 480–500,
        // ends at 456–476.
        for (;;) {
            const float limit = ceilingAmong(placed, box, battleUI->ceilingOver(box)) - kHitNumberGap;
            if (box.maxY() <= limit + kSlack) break;
            box.y = limit - box.height;
        }
        // The shift was found in window points but is applied on the map, so both edges are
        // converted first: on a map drawn at twice its size, 12 points become 6.
        label->holdDown(map.toLocal({0, risen.minY()}).y - map.toLocal({0, box.minY()}).y);
        placed.push_back(box);
    }
}

}  // namespace pelmora

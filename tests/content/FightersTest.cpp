// A fighter's layers must hold whatever the battle can ask them to play. See docs/battle-content.md.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "Shipped.h"

namespace pelmora::test {
namespace {

using engine::XmlElement;

// Turns an attack's element name into the start of its animation name; the ID follows, so a
// JumpAttack with ID 2 plays jump_attack2.
const std::map<std::string_view, std::string> kAttackPrefixes{
    {"Attack", "attack"}, {"JumpAttack", "jump_attack"}, {"SkillAttack", "skill"}};

XmlElement animationOf(const std::string& layout, const std::string& name) {
    for (const auto& animation : elementsOf(layout, "Animation")) {
        if (animation.text("name") == name) return animation;
    }
    // Stands for a missing animation: it tests as false, which is how the test below notices the
    // gap.
    return XmlElement();
}

// A hero's weapon layer is that of whichever piece it wears.
Names layersOf(const XmlElement& body) {
    // A set, so that a layout used by several pieces is checked once.
    Names layers;
    for (const char* column : {"filePath", "filePath_tx"}) {
        if (!body.text(column).empty()) layers.insert(pathOf(textOf(body, column)));
    }
    if (body.text("filePath_parts").empty()) return layers;
    // Part files are named without their ending, unlike the two columns above, so it is added
    // after the key has been resolved.
    layers.insert(pathOf(textOf(body, "filePath_parts")) + ".csb");
    for (const auto& item : rows("Item/Item")) {
        if (item.text("owner") != body.text("ID") || item.text("filePath_parts").empty()) continue;
        layers.insert(pathOf(textOf(item, "filePath_parts")) + ".csb");
    }
    return layers;
}

// By body: the animations other than attacks that its part in the battle calls for.
std::map<std::string, Names> movesByBody() {
    const Names walking{"run", "jump_fly", "jump_down", "behit1", "behit2", "behit_down", "behit_fly", "down", "getup"};
    const Names walkers{"5", "6", "7", "10"};
    std::map<std::string, Names> moves;
    for (const auto& monster : rows("Monster/Monster")) {
        Names& needed = moves[textOf(monster, "personID")];
        // Monsters of other types leave the set as it is, so a body shared with a walker keeps the
        // walker's moves.
        if (walkers.contains(textOf(monster, "monsterType"))) needed = walking;
        // The money tree only ever shakes.
        if (monster.text("classname") == "MonsterYqsSprite") needed = {"jump_fly", "jump_down", "behit1"};
    }
    Names heroBodies = idsAt("Monster/Hero/personID");
    for (const auto& level : rows("Skill/SkillLevel")) {
        // Only the first entry of the list is a body.
        if (level.has("personChange")) heroBodies.insert(split(level.text("personChange"), ',').at(0));
    }
    for (const std::string& body : heroBodies) {
        // Replaces what a monster with the same body asked for; the walking set is the same, and
        // the hero's extra moves are added to it.
        moves[body] = walking;
        moves[body].insert({"jump_up", "jump_up_again", "jump_fly_again", "attack1", "jump_attack1", "skill9"});
    }
    for (const std::string& body : idsAt("Arrow/Arrow/personID")) moves[body].insert("attack1");
    return moves;
}

TEST(Fighters, HaveEveryAnimationOnEveryLayerAndOneHitForEachAction) {
    auto moves = movesByBody();
    for (const auto& body : rows("Person/Person")) {
        const std::string layout = pathOf(textOf(body, "filePath"));
        // A body that nobody asked for gets an empty set here and so needs only standy and its own
        // attacks.
        Names& needed = moves[textOf(body, "ID")];
        needed.insert("standy");
        for (const auto& attack : body.children()) {
            if (!kAttackPrefixes.contains(attack.name())) continue;
            const std::string name = kAttackPrefixes.at(attack.name()) + textOf(attack, "ID");
            needed.insert(name);
            // The events are counted on the main layout alone, one attackStart for each Action
            // child. The other layers only need to have the animation, which is checked once this
            // loop has added every attack name to the set.
            const auto hits = std::ranges::count(animationOf(layout, name).children("Event"), "attackStart",
                                                 [](const XmlElement& event) { return event.text("name"); });
            EXPECT_EQ(hits, std::ssize(attack.children("Action"))) << layout << " " << name;
        }
        for (const std::string& layer : layersOf(body)) {
            for (const auto& name : needed) EXPECT_TRUE(animationOf(layer, name)) << layer << " lacks " << name;
        }
    }
}

}  // namespace
}  // namespace pelmora::test

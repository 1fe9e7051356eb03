/*
 * Loads chests from XML and turns a draw from one into loot for a given hero. init fills the
 * table, getConfigChest finds a chest, and draw picks entries and settles which item each one
 * gives. The source of chance is passed in by the caller.
 */
#include "config/tables/ChestConfig.h"

#include "config/DataFile.h"
#include "engine/core/Numbers.h"

namespace pelmora {
using namespace engine;

namespace {

// "3|7|9|" gives 3, 7 and 9. Text after the last bar is not read.
std::vector<int> barTerminatedInts(std::string_view text) {
    std::vector<int> numbers;
    for (auto bar = text.find('|'); bar != text.npos; bar = text.find('|')) {
        // An empty piece between two bars still adds a number, so later heroes keep their places
        // in the list.
        numbers.push_back(parseInt(text.substr(0, bar)));
        text.remove_prefix(bar + 1);
    }
    return numbers;
}

ChestItem_t readChestItem(const XmlElement& element) {
    ChestItem_t item;
    element.read("itemID", item.itemID);
    element.read("count", item.count);
    element.read("weight", item.weight);
    item.itemIDByRole = barTerminatedInts(element.text("itemIDByRole"));
    return item;
}

ChestBox_t readChest(const XmlElement& element) {
    ChestBox_t chest;
    element.read("num", chest.num);
    readList(element, "Item", chest.items, readChestItem);
    return chest;
}

}  // namespace

bool ChestConfig::init() {
    loadConfig();
    return true;
}

void ChestConfig::loadConfig() {
    const auto file = readDataFile("config/ChestConfig.xml");
    readKeyed(file.root(), "chest", "id", chests_, readChest);
}

const ChestBox_t* ChestConfig::getConfigChest(int id) const {
    return findRecord(chests_, id);
}

std::vector<ItemData_t> ChestBox_t::draw(int heroId, RandomInRange random) const {
    std::vector<ChestItem_t> drawn;
    // The test accepts every entry, so no item is barred from the draw here.
    drawUntil(
        num, items, random, [](const ChestItem_t&) { return true; }, drawn);

    std::vector<ItemData_t> loot;
    // Hero ids start at 1 and list places at 0. An id of 0 wraps round to the largest size_t,
    // which fails the bound check below.
    const std::size_t hero = static_cast<std::size_t>(heroId) - 1;
    for (const ChestItem_t& entry : drawn) {
        // The hero's list counts only when itemID is 0. With "3|7|9|" hero 2 gets item 7, while
        // hero 4 has no place and is left with 0.
        const int id = entry.itemID == 0 && hero < entry.itemIDByRole.size() ? entry.itemIDByRole[hero] : entry.itemID;
        // An entry that settles on no item is dropped, so the loot can be shorter than the draw.
        if (id != 0) loot.push_back({id, GInt(entry.count)});
    }
    return loot;
}

}  // namespace pelmora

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
    for (const auto& item : element.children("Item")) chest.items.push_back(readChestItem(item));
    return chest;
}

}  // namespace

bool ChestConfig::init() {
    loadConfig();
    return true;
}

void ChestConfig::loadConfig() {
    const auto file = readDataFile("config/ChestConfig.xml");
    for (const auto& chest : file.root().children("chest")) chests_.emplace(chest.get<int>("id"), readChest(chest));
}

const ChestBox_t* ChestConfig::getConfigChest(int id) const {
    return findRecord(chests_, id);
}

}  // namespace pelmora

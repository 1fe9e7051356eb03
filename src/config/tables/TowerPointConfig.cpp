#include "config/tables/TowerPointConfig.h"

#include "config/DataFile.h"

namespace pelmora {
using namespace engine;

namespace {

TowerMonster_t readTowerMonster(const XmlElement& element) {
    TowerMonster_t monster;
    element.read("monsterID", monster.monsterID);
    element.read("count", monster.count);
    element.read("libID", monster.libID);
    element.read("dropLib", monster.dropLib);
    return monster;
}

TowerPoint_t readTowerPoint(const XmlElement& element) {
    TowerPoint_t point;
    element.read("drop", point.drop);
    readList(element, "TowerMonster", point.monsters, readTowerMonster);
    return point;
}

}  // namespace

bool TowerPointConfig::init() {
    loadConfig();
    return true;
}

void TowerPointConfig::loadConfig() {
    const auto file = readDataFile("config/TowerPointConfig.xml");
    readList(file.root(), "TowerPoint", points_, readTowerPoint);
}

}  // namespace pelmora

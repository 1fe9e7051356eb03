/*
 * Loads four groups of fighters from one file, each into a map of its own, all through
 * readFighter. init must run before the getters find anything.
 */
#include "config/tables/MonsterConfig.h"

#include "config/DataFile.h"

namespace pelmora {
using namespace engine;

namespace {

MonsterConfig_t readFighter(const XmlElement& element) {
    // The common unit fields fill the base part; the reads below add to it.
    MonsterConfig_t fighter{readUnitConfig(element)};
    element.read("effectMap", fighter.effectMap);
    element.read("giveItem", fighter.giveItem);
    element.read("needItem", fighter.needItem);
    return fighter;
}

}  // namespace

bool MonsterConfig::init() {
    LoadConfig();
    return true;
}

void MonsterConfig::LoadConfig() {
    const auto file = readDataFile("config/MonsterConfig.xml");
    readKeyed(file.root(), "Monster", "ID", monsters_, readFighter);
    // The same number may stand under Monster and Hero, and the getter chosen decides which
    // fighter comes back.
    readKeyed(file.root(), "Hero", "ID", heroes_, readFighter);
    readKeyed(file.root(), "Rivals", "ID", rivals_, readFighter);
    readKeyed(file.root(), "TeamMate", "ID", teamMates_, readFighter);
}

const MonsterConfig_t* MonsterConfig::getMonsterConfig(int id) const {
    return findRecord(monsters_, id);
}

const MonsterConfig_t* MonsterConfig::getHeroConfig(int id) const {
    return findRecord(heroes_, id);
}

}  // namespace pelmora

/*
 * Loads the spawn libraries from XML and draws entries from them. init fills the map, getBornLib
 * finds a library by id, and draw then picks one of its entries. The result points into the
 * library, so the caller does not own it.
 */
#include "config/tables/BornMonsterConfig.h"

#include <cstdlib>

#include "config/DataFile.h"
#include "config/values/ToolUtil.h"

namespace pelmora {
using namespace engine;

namespace {

MonsterBorn_t readMonsterBorn(const XmlElement& element) {
    MonsterBorn_t born;
    element.read("addLV", born.addLV);
    element.read("monsterID", born.monsterID);
    element.read("bornEffect", born.bornEffect);
    element.read("bornType", born.bornType);
    // One rectangle serves two birth types: type 1 uses only its x, as seconds, while type 2 uses
    // it as an area.
    readWith(element, "bornTypeParam", born.bornTypeParam, ToolUtil::StringToRect);
    readWith(element, "addBornPos", born.addBornPos, ToolUtil::StringToVec2);
    element.read("weight", born.weight);
    return born;
}

BornLib_t readBornLib(const XmlElement& element) {
    BornLib_t library;
    element.read("ID", library.ID);
    readList(element, "MonsterBorn", library.entries, readMonsterBorn);
    return library;
}

}  // namespace

bool BornMonsterConfig::init() {
    LoadConfig();
    return true;
}

void BornMonsterConfig::LoadConfig() {
    const auto file = readDataFile("config/BornMonsterConfig.xml");
    readKeyed(file.root(), "BornLib", "ID", libraries_, readBornLib);
}

const BornLib_t* BornMonsterConfig::getBornLib(int id) const {
    return findRecord(libraries_, id);
}

const MonsterBorn_t* BornLib_t::draw() const {
    // The empty test also keeps the remainder from dividing by zero. With four entries, a random
    // 10 picks index 2.
    return entries.empty() ? nullptr : &entries[random() % entries.size()];
}

}  // namespace pelmora

/*
 * Loads the pets with their stars and answers lookups by ID. A pet is a unit record extended by a
 * map of stars, keyed by level. getPetAttr builds on getPetConfig and leaves the sum for a level
 * to the unit record.
 */
#include "config/tables/PetConfig.h"

#include "config/DataFile.h"
#include "config/values/ToolUtil.h"

namespace pelmora {
using namespace engine;

namespace {

PetStarConfig_t readPetStarConfig(const XmlElement& element) {
    PetStarConfig_t star;
    element.read("lv", star.lv);
    element.read("attrMap", star.attrMap);
    element.read("attrAddMap", star.attrAddMap);
    element.read("needitem", star.needitem);
    readWith(element, "setColor", star.setColor, ToolUtil::StringToColor3B);
    return star;
}

PetConfig_t readPetConfig(const XmlElement& element) {
    PetConfig_t pet{readUnitConfig(element)};
    // Unlike other records, a later star replaces an earlier one of its level.
    for (const auto& star : element.children("star")) pet.stars[star.get<int>("lv")] = readPetStarConfig(star);
    return pet;
}

}  // namespace

bool PetConfig::init() {
    LoadConfig();
    return true;
}

void PetConfig::LoadConfig() {
    const auto file = readDataFile("config/PetConfig.xml");
    readKeyed(file.root(), "Pet", "ID", pets_, readPetConfig);
}

const PetConfig_t* PetConfig::getPetConfig(int id) const {
    return findRecord(pets_, id);
}

AttrMap PetConfig::getPetAttr(int id, int level) const {
    const PetConfig_t* pet = getPetConfig(id);
    // attrAtLevel comes with the unit part, which knows no stars, so their attributes are not in
    // the result. The null check covers an unknown ID.
    return pet ? pet->attrAtLevel(level) : AttrMap();
}

}  // namespace pelmora

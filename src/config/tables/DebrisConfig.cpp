#include "config/tables/DebrisConfig.h"

#include "config/DataFile.h"
#include "config/values/ToolUtil.h"

namespace pelmora {
using namespace engine;

namespace {

Debris_t readDebris(const XmlElement& element) {
    Debris_t debris;
    element.read("id", debris.id);
    debris.dieSprite = ToolUtil::Split(element.text("dieSprite"), ",");
    return debris;
}

}  // namespace

bool DebrisConfig::init() {
    loadConfig();
    return true;
}

void DebrisConfig::loadConfig() {
    const auto file = readDataFile("config/DebrisConfig.xml");
    readList(file.root(), "Debris", sets_, readDebris);
}

const std::vector<std::string>* DebrisConfig::getDebris(std::string_view key) const {
    const Debris_t* set = findFirst(sets_, [&](const Debris_t& debris) { return debris.id == key; });
    return set ? &set->dieSprite : nullptr;
}

}  // namespace pelmora

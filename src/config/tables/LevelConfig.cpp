#include "config/tables/LevelConfig.h"

#include "config/DataFile.h"

namespace pelmora {
using namespace engine;

namespace {

LevelConfig_t readLevelConfig(const XmlElement& element) {
    LevelConfig_t level;
    element.read("lv", level.lv);
    element.read("exp", level.exp);
    return level;
}

}  // namespace

bool LevelConfig::init() {
    LoadConfig();
    return true;
}

void LevelConfig::LoadConfig() {
    const auto file = readDataFile("config/LevelConfig.xml");
    readKeyed(file.root(), "Level", "lv", levels_, readLevelConfig);
    for (const auto& level : file.root().children("Level")) level.read("maxLevel", maxLevel_);
}

const LevelConfig_t* LevelConfig::getLevelConfig(int id) const {
    return findRecord(levels_, id);
}

const LevelConfig_t* LevelConfig::getLevelConfigByExp(int exp) const {
    const LevelConfig_t* reached = nullptr;
    for (const auto& [lv, level] : levels_) {
        if (exp < level.exp.getInt() || lv > maxLevel()) break;
        reached = &level;
    }
    return reached;
}

}  // namespace pelmora

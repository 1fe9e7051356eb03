#include "config/tables/CopyConfig.h"

#include "config/DataFile.h"
#include "config/tables/ItemConfig.h"
#include "config/values/ToolUtil.h"

namespace pelmora {
using namespace engine;

namespace {

CopyCheckPoint_t readCopyCheckPoint(const XmlElement& element) {
    CopyCheckPoint_t stage;
    element.read("ID", stage.ID);
    element.read("checkpoint", stage.checkpoint);
    element.read("name", stage.name);
    element.read("desc", stage.desc);
    element.read("LV", stage.LV);
    element.read("exp", stage.exp);
    element.read("gold", stage.gold);
    element.read("bossID", stage.bossID);
    element.read("suggestAbility", stage.suggestAbility);
    readWith(element, "suggestHero", stage.suggestHero, ToolUtil::StringToIntVec);
    element.read("dropItem", stage.dropItem);
    element.read("firstItem", stage.firstItem);
    readWith(element, "conditionId", stage.conditionId, ToolUtil::StringToIntVec);
    readWith(element, "battleType", stage.battleType, ToolUtil::StringToVec2);
    return stage;
}

CopyChapter_t readCopyChapter(const XmlElement& element) {
    CopyChapter_t chapter;
    element.read("chapter", chapter.chapter);
    element.read("name", chapter.name);
    element.read("background", chapter.background);
    element.read("itembg", chapter.itembg);
    readKeyed(element, nullptr, "ID", chapter.stages, readCopyCheckPoint);
    return chapter;
}

CopyLevel_t readCopyLevel(const XmlElement& element) {
    CopyLevel_t level;
    element.read("level", level.level);
    readKeyed(element, nullptr, "chapter", level.chapters, readCopyChapter);
    for (auto& [number, chapter] : level.chapters) {
        chapter.level = level.level;
        for (auto& [id, stage] : chapter.stages) {
            stage.level = level.level;
            stage.chapter = number;
        }
    }
    return level;
}

Condition_t readCondition(const XmlElement& element) {
    Condition_t condition;
    element.read("ID", condition.ID);
    element.read("desc", condition.desc);
    return condition;
}

}  // namespace

bool CopyConfig::init() {
    LoadConfig();
    return true;
}

void CopyConfig::LoadConfig() {
    const auto file = readDataFile("config/CopyConfig.xml");
    readKeyed(file.root(), "CopyLevel", "level", levels_, readCopyLevel);
    readKeyed(file.root(), "Condition", "ID", conditions_, readCondition);
}

const CopyLevel_t* CopyConfig::getCopyLevel(int id) const {
    return findRecord(levels_, id);
}

const CopyChapter_t* CopyLevel_t::getCopyChapter(int chapter) const {
    return findRecord(chapters, chapter);
}

const CopyCheckPoint_t* CopyChapter_t::getCopyCheckPoint(int id) const {
    return findRecord(stages, id);
}

const Condition_t* CopyConfig::getCondition(int id) const {
    return findRecord(conditions_, id);
}

const CopyCheckPoint_t* CopyConfig::getStage(int level, int chapter, int id) const {
    const CopyLevel_t* difficulty = getCopyLevel(level);
    const CopyChapter_t* found = difficulty ? difficulty->getCopyChapter(chapter) : nullptr;
    return found ? found->getCopyCheckPoint(id) : nullptr;
}

const CopyCheckPoint_t* CopyConfig::getSpecialStage(SpecialBattle battle) const {
    return getStage(kSpecialLevel, kSpecialChapter, static_cast<int>(battle));
}

const CopyCheckPoint_t* CopyConfig::getItemOutputTo(const ItemConfig_t* item) const {
    if (!item) return nullptr;
    for (int level = 1; level <= kDifficultyCount; ++level) {
        for (int chapter = 1; chapter <= kChapterCount; ++chapter) {
            for (int id = 1; id <= kStagesPerChapter; ++id) {
                const CopyCheckPoint_t* stage = getStage(level, chapter, id);
                if (stage && stage->dropItem.contains(item->ID)) return stage;
            }
        }
    }
    return nullptr;
}

}  // namespace pelmora

#include "config/tables/SkillConfig.h"

#include "config/DataFile.h"
#include "config/values/ToolUtil.h"

namespace pelmora {
using namespace engine;

namespace {

SkillLevel_t readSkillLevel(const XmlElement& element) {
    SkillLevel_t level;
    element.read("lv", level.lv);
    element.read("mp", level.mp);
    element.read("cd", level.cd);
    element.read("needItem", level.needItem);
    readWith(element, "personChange", level.personChange, ToolUtil::StringToVec2);
    element.read("attr_ratio", level.attr_ratio);
    element.read("attr", level.attr);
    element.read("effect", level.effect);
    return level;
}

Skill_t readSkill(const XmlElement& element) {
    Skill_t skill;
    element.read("ID", skill.ID);
    element.read("name", skill.name);
    element.read("desc", skill.desc);
    element.read("icon", skill.icon);
    skill.isopen = element.get("isopen", 1) != 0;
    readKeyed(element, "SkillLevel", "lv", skill.levels, readSkillLevel);
    return skill;
}

}  // namespace

bool SkillConfig::init() {
    LoadConfig();
    return true;
}

void SkillConfig::LoadConfig() {
    const auto file = readDataFile("config/SkillConfig.xml");
    readKeyed(file.root(), "Skill", "ID", skills_, readSkill);
}

const Skill_t* SkillConfig::getSkillConfig(int id) const {
    return findRecord(skills_, id);
}

const SkillLevel_t* Skill_t::getLevel(int lv) const {
    return findRecord(levels, lv);
}

}  // namespace pelmora

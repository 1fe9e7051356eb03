/*
 * Loads the achievement groups from XML and hands them out for use in place. init fills the map by
 * group id, and lookups then work on that map. The entries carry the player's state and progress
 * text beside the fixed data, which is why a group is returned as a mutable pointer.
 */
#include "config/tables/AchievementConfig.h"

#include "config/DataFile.h"
#include "config/tables/LanguageConfig.h"
#include "config/values/ToolUtil.h"

namespace pelmora {
using namespace engine;

namespace {

AchievementDec_t readAchievementDec(const XmlElement& element) {
    AchievementDec_t entry;
    element.read("id", entry.id);
    element.read("title", entry.title);
    element.read("desc", entry.desc);
    element.read("icon", entry.icon);
    element.read("item", entry.item);
    element.read("execute", entry.execute);
    element.read("parame", entry.parame);
    return entry;
}

Achievement_t readAchievement(const XmlElement& element) {
    Achievement_t group;
    element.read("name", group.name);
    readList(element, "ach", group.entries, readAchievementDec);
    return group;
}

}  // namespace

bool AchievementConfig::init() {
    loadConfig();
    return true;
}

void AchievementConfig::loadConfig() {
    const auto file = readDataFile("config/AchievementConfig.xml");
    // The map key comes from the "id" attribute; Achievement_t itself does not store it.
    readKeyed(file.root(), "Achieve", "id", groups_, readAchievement);
}

Achievement_t* AchievementConfig::getAchievement(int group) {
    return findRecord(groups_, group);
}

int AchievementConfig::getAchievementId(const AchievementDec_t* entry) const {
    for (const auto& [id, group] : groups_) {
        // Entries are compared by address, since their ids are unique only within a group. A copy
        // of an entry matches nothing and is reported as daily.
        if (findFirst(group.entries, [&](const AchievementDec_t& held) { return &held == entry; })) return id;
    }
    return kDailyAchievements;
}

void AchievementDec_t::setPercent(int progress, int target) {
    // Progress 3 of 5 gives "(3/5)"; 5 or more of 5 gives the word for "reached".
    percent = progress < target ? ToolUtil::FillNumbers("(%d/%d)", {progress, target}) : word("reached");
}

}  // namespace pelmora

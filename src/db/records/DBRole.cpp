/*
 * Turns the text and number fields of a hero's row into levels, skills, worn parts and attributes,
 * and writes changes back. Lists are parsed from the row on each read and rewritten whole on each
 * change. Level is never a field of its own: it is worked out from total experience. Worn parts
 * are ids of bag rows, so attributes and weapon are looked up through the bag, and a hero's power
 * builds on both.
 */
#include "db/records/DBRole.h"

#include <algorithm>
#include <cstdint>

#include "config/DataFile.h"
#include "config/Notices.h"
#include "config/tables/AchievementConfig.h"
#include "config/tables/LevelConfig.h"
#include "config/tables/MonsterConfig.h"
#include "config/values/Arithmetic.h"
#include "config/values/GameFormula.h"
#include "config/values/ToolUtil.h"
#include "db/records/DBItem.h"
#include "engine/core/Notifications.h"
#include "engine/core/Settings.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr int kFull = 100;

void reportLevel(const RoleLevel_t& level) {
    AchievementConfig::getInstance()->execute(kHeroAchievements, "role", parame_t("role," + level.level.getString()));
}

const MonsterConfig_t* heroConfigOf(const Row& row) {
    return row ? MonsterConfig::sharedInstance()->getHeroConfig(DBRole::heroIdOf(row)) : nullptr;
}

auto entriesOf(const Row& row, std::string_view field) {
    return ToolUtil::SplitEntries(row ? row->getFieldValue_Str(field) : "");
}

}  // namespace

int DBRole::totalExpOf(const Row& row) {
    return row ? row->getFieldValue_GInt("exp").getInt() : 0;
}

// With levels starting at 100 and 300, a total of 150 gives 50 gained of a span of 200, so 25
// percent. A total that reaches no level gives a default RoleLevel_t.
RoleLevel_t DBRole::levelFor(int totalExp) {
    const LevelConfig& levels = *LevelConfig::sharedInstance();
    const LevelConfig_t* reached = levels.getLevelConfigByExp(totalExp);
    if (!reached) return {};
    const int threshold = reached->exp.getInt();
    const LevelConfig_t* next = reached->lv < levels.maxLevel() ? levels.getLevelConfig(reached->lv + 1) : nullptr;
    if (!next) {
        // The top level shows the last bar, full.
        const LevelConfig_t* below = levels.getLevelConfig(cappedDifference(reached->lv, 1));
        // If the top level starts at 5000 and the one below at 4200, the bar reads 800 of 800.
        const int span = below ? cappedDifference(threshold, below->exp.getInt()) : 0;
        return {GInt(reached->lv), GInt(span), span, kFull};
    }
    const int gained = cappedDifference(totalExp, threshold);
    const int span = cappedDifference(next->exp.getInt(), threshold);  // above `gained`, or `next` would be reached
    // Widened to 64 bits because gained * 100 leaves the int range once gained passes about 21
    // million.
    return {GInt(reached->lv), GInt(gained), span, static_cast<int>(std::int64_t{gained} * kFull / span)};
}

bool DBRole::init() {
    bindTable(kTable);
    // Goes by the configured heroes, so one that is new to the config gets its row at the next
    // start, while known heroes have their current level reported to the achievements.
    for (const auto& [heroId, hero] : MonsterConfig::sharedInstance()->heroes()) {
        if (const Row row = getRowDataByID(heroId)) {
            reportLevel(getExp(row));
        } else {
            addHero(heroId);
        }
    }
    return true;
}

void DBRole::addHero(int heroId) {
    const auto row = std::make_shared<RowData_t>();
    row->addFieldData_Int("monsterID", heroId);
    row->addFieldData_Str("skillsLV", "");
    row->addFieldData_Str("partsItems", "");
    row->addFieldData_GInt("exp", 0);
    // The first hero starts unlocked and deployed; the others wait for openRole and goRole.
    for (const char* flag : {"isOpen", "isGo"}) row->addFieldData_Int(flag, heroId == kFirstHero ? 1 : 0);
    insert(row);
}

void DBRole::openRole(const Row& row) {
    if (!row) return;
    row->setFieldValue_Int("isOpen", 1);
    if (const MonsterConfig_t* hero = heroConfigOf(row)) {
        DBItem& bag = *DBItem::sharedInstance();
        for (const auto& [itemId, gift] : hero->giveItem) {
            const ItemConfig_t* item = ItemConfig::sharedInstance()->expectItem(itemId);
            if (!item) continue;
            // The gift must be in the bag before the next line, because a slot holds the id of a
            // bag row, not the item's id.
            bag.creatItem(itemId, 1, kAtOnce);
            if (const Row piece = bag.getItemByBaseID(itemId)) setSlot(item->owner, item->partsType, piece->id());
        }
    }
    store(row);
    notifications().post(notice::kHeroUnlocked);
}

void DBRole::goRole(const Row& row, int isGo) {
    if (!row) return;
    row->setFieldValue_Int("isGo", isGo);
    store(row);
    notifications().post(notice::kTeamChanged);
}

std::vector<int> DBRole::getRoleVecID() const {
    const int leader = settings().getInt(kFirstRoleSetting, kFirstHero);
    std::vector<int> team;
    for (const Row& row : rows()) {
        // The leader goes to the front and the rest keep table order: rows 1, 2, 3 with leader 3
        // give 3, 1, 2. A leader that isn't deployed is left out.
        if (isGo(row)) team.insert(heroIdOf(row) == leader ? team.begin() : team.end(), heroIdOf(row));
    }
    if (team.empty()) team.push_back(kFirstHero);
    return team;
}

SkillLevels DBRole::getSkillsLV(const Row& row) const {
    SkillLevels levels;
    for (const auto& [skillId, level] : entriesOf(row, "skillsLV")) {
        // The level is stored in GInt's own save form, written by setSkillsLV. One that can't be
        // read becomes a default GInt instead of dropping the skill.
        levels.emplace(parseInt(skillId), GInt::fromSaveString(level).value_or(GInt()));
    }
    return levels;
}

int DBRole::skillLevel(const Row& row, int index) const {
    // A skill without an entry gets one in the temporary map only; the row stays as it was.
    return std::max(getSkillsLV(row)[index].getInt(), 1);
}

void DBRole::setSkillsLV(const Row& row, const SkillLevels& levels) {
    if (!row) return;
    std::string entries;
    for (const auto& [skillId, level] : levels) ToolUtil::AppendEntry(entries, skillId, level.getSaveString());
    row->setFieldValue_Str("skillsLV", entries);
    store(row);
}

WornParts DBRole::getParts(const Row& row) const {
    WornParts parts;
    for (const auto& [slot, rowId] : entriesOf(row, "partsItems")) parts.emplace(parseInt(slot), parseInt(rowId));
    return parts;
}

void DBRole::setParts(const Row& row, const WornParts& parts) {
    if (!row) return;
    std::string entries;
    for (const auto& [slot, rowId] : parts) ToolUtil::AppendEntry(entries, slot, std::to_string(rowId));
    row->setFieldValue_Str("partsItems", entries);
    store(row);
}

// Reads all the parts, changes one and writes all back, so the other slots survive. For an unknown
// hero the row is null and setParts drops the change.
void DBRole::setSlot(int heroId, int slot, int rowId) {
    const Row row = getRowDataByID(heroId);
    WornParts parts = getParts(row);
    parts[slot] = rowId;
    setParts(row, parts);
}

void DBRole::takeOffEveryone(int slot, int rowId) {
    for (const Row& hero : rows()) {
        // Compares bag row ids, so another hero wearing a second piece of the same item keeps it.
        if (isItemEquipToRole(heroIdOf(hero), slot, rowId)) setSlot(heroIdOf(hero), slot, 0);
    }
}

bool DBRole::isWornByAnyone(int slot, int rowId) const {
    return std::ranges::any_of(rows(), [&](const Row& hero) { return isItemEquipToRole(heroIdOf(hero), slot, rowId); });
}

bool DBRole::isItemEquipToRole(int heroId, int slot, int rowId) const {
    // Kept in a local because `worn` points into it. A rowId of 0 matches a slot that was emptied,
    // but not one that never had an entry.
    const WornParts parts = getParts(getRowDataByID(heroId));
    const int* worn = findRecord(parts, slot);
    return worn && *worn == rowId;
}

const ItemConfig_t* DBRole::getPartsConfig(int heroId) const {
    const int weapon = getParts(getRowDataByID(heroId))[kWeaponSlot];
    return DBItem::configOf(DBItem::sharedInstance()->getItemByID(weapon));
}

RoleLevel_t DBRole::getExp(const Row& row) const {
    return levelFor(totalExpOf(row));
}

RoleLevel_t DBRole::addExp(const Row& row, int amount, bool& levelled) {
    // Must be read before the experience changes, or no level gain would show. Several levels
    // gained at once are reported once, with the final level.
    const RoleLevel_t before = getExp(row);
    if (row) row->setFieldValue_GInt("exp", cappedSum(totalExpOf(row), amount));
    store(row);
    const RoleLevel_t after = getExp(row);
    levelled = after.level.getInt() > before.level.getInt();
    if (levelled) reportLevel(after);
    return after;
}

AttrMap DBRole::getRoleAttr(const Row& row) const {
    const MonsterConfig_t* hero = heroConfigOf(row);
    AttrMap attributes = hero ? hero->attrAtLevel(getExp(row).level.getInt()) : AttrMap();
    const DBItem& bag = *DBItem::sharedInstance();
    // Emptied slots stay in the map with row id 0; the bag lookup then yields a null row, which
    // adds nothing.
    for (const auto& [slot, rowId] : getParts(row))
        ToolUtil::AttrAdd(attributes, bag.getItemAttr(bag.getItemByID(rowId)));
    return attributes;
}

int DBRole::getAllAbility() const {
    int total = 0;
    for (const int heroId : getRoleVecID()) {
        total = cappedSum(total, GameFormula::AttrToAbility(getRoleAttr(getRowDataByID(heroId))));
    }
    return total;
}

}  // namespace pelmora

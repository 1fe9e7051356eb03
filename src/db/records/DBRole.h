// The heroes: a row for each, with its experience, skills and equipment, and whether it is unlocked and deployed.
#pragma once

#include <map>

#include "config/values/AttrMap.h"
#include "db/records/Record.h"

namespace pelmora {

struct ItemConfig_t;

inline constexpr int kFirstHero = 1;
// The setting that holds the hero placed first among the deployed ones.
inline constexpr char kFirstRoleSetting[] = "nowFirstRole";

struct RoleLevel_t {
    GInt level;
    GInt exp;      // gained within the level
    int span = 0;  // from this level to the next
    int percent = 0;
};

using SkillLevels = std::map<int, GInt>;  // by the skill's index
using WornParts = std::map<int, int>;     // bag row ids by slot; 0 is an empty slot

// A row may be null: it then reads as empty and changes nothing.
class DBRole : public Record {
public:
    static constexpr char kTable[] = "role";
    static DBRole* sharedInstance() { return instance<DBRole>(); }
    virtual bool init();

    static int heroIdOf(const Row& row) { return row ? row->getFieldValue_Int("monsterID") : 0; }
    static bool isOpen(const Row& row) { return row && row->getFieldValue_Int("isOpen") == 1; }
    static bool isGo(const Row& row) { return row && row->getFieldValue_Int("isGo") == 1; }

    Row getRowDataByID(int heroId) const { return table().getRowData_fieldName_int("monsterID", heroId); }
    void UpdateRowData(const Row& row) { store(row); }

    // Unlocks a hero and hands it the equipment it comes with.
    void openRole(const Row& row);
    // 1 deploys, 0 withdraws.
    void goRole(const Row& row, int isGo);
    // The deployed heroes, the one placed first leading. Never empty.
    std::vector<int> getRoleVecID() const;

    SkillLevels getSkillsLV(const Row& row) const;
    // At least 1.
    int skillLevel(const Row& row, int index) const;
    void setSkillsLV(const Row& row, const SkillLevels& levels);

    WornParts getParts(const Row& row) const;
    void setParts(const Row& row, const WornParts& parts);
    void setSlot(int heroId, int slot, int rowId);
    // Empties that slot of whichever hero has the bag row in it.
    void takeOffEveryone(int slot, int rowId);
    bool isItemEquipToRole(int heroId, int slot, int rowId) const;
    // Whether some hero has the bag row in that slot.
    bool isWornByAnyone(int slot, int rowId) const;
    // The item in the hero's weapon slot, or null.
    const ItemConfig_t* getPartsConfig(int heroId) const;

    static int totalExpOf(const Row& row);
    static RoleLevel_t levelFor(int totalExp);
    RoleLevel_t getExp(const Row& row) const;
    RoleLevel_t addExp(const Row& row, int amount, bool& levelled);

    // With its level and all that it wears.
    AttrMap getRoleAttr(const Row& row) const;
    // The power score of the deployed heroes together.
    int getAllAbility() const;

private:
    void addHero(int heroId);
};

}  // namespace pelmora

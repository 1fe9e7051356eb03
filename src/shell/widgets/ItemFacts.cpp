/*
 * Answers small questions about equipment by combining item config, hero rows and bag rows, and
 * keeps no state of its own.
 */
#include "shell/widgets/ItemFacts.h"

#include "config/tables/ItemConfig.h"
#include "config/tables/LanguageConfig.h"
#include "config/values/GameFormula.h"
#include "db/records/DBItem.h"
#include "db/records/DBRole.h"
#include "shell/widgets/UIPackageManager.h"

namespace pelmora {

int wearerOf(const ItemConfig_t& item) {
    return item.owner != 0 ? item.owner : UIPackageManager::getInstance()->package().heroId;
}

Row wornInSlot(int heroId, int slot) {
    const DBRole& heroes = *DBRole::sharedInstance();
    // A slot holds the id of a bag row, or 0 when it is empty. The slot number is used directly as
    // an index into the hero's parts.
    const int rowId = heroes.getParts(heroes.getRowDataByID(heroId))[slot];
    return rowId == 0 ? nullptr : DBItem::sharedInstance()->getItemByID(rowId);
}

int abilityOf(const Row& piece) {
    return GameFormula::AttrToAbility(DBItem::sharedInstance()->getItemAttr(piece));
}

std::vector<AttrData_t> shownAttributes(const AttrMap& attributes) {
    std::vector<AttrData_t> shown;
    for (const AttrData_t& attribute : attributes) {
        // A name that begins with "EF" is left out whatever its value.
        if (attribute.value.getInt() > 0 && !attribute.name().starts_with("EF")) shown.push_back(attribute);
    }
    return shown;
}

// An attribute named ABC is looked up as the word "attrMap_ABC".
std::string attributeCaption(const AttrData_t& attribute) {
    return word("attrMap_" + std::string(attribute.name())) + ": ";
}

}  // namespace pelmora

// When a piece of equipment may advance.
#include "config/ShellLink.h"
#include "config/tables/ItemConfig.h"
#include "config/tables/LanguageConfig.h"
#include "config/values/ToolUtil.h"
#include "db/records/DBRole.h"
#include "engine/core/Numbers.h"

namespace pelmora {
using namespace engine;

namespace {

// The tip appears only on failure and names the level needed, so calling this is more than a plain
// comparison.
bool reachesOrTells(int level, int needed, const char* tipKey) {
    if (level >= needed) return true;
    shellLink().showTip(ToolUtil::FillNumbers(word(tipKey), {needed}));
    return false;
}

}  // namespace

bool ItemConfig_t::isQualityNext(int pieceStrengthen) const {
    // A piece without a next quality or without an owner is refused silently, with no tip.
    if (qualityNext == 0 || owner == 0) return false;
    // "20|5" asks for hero level 20 and strengthen level 5. A plain "20" asks for 20 of both.
    const auto bar = qualityIf.find('|');
    const int heroLevel = parseInt(qualityIf);
    const int strengthenLevel = bar == qualityIf.npos ? heroLevel : parseInt(qualityIf.substr(bar + 1));

    const DBRole& heroes = *DBRole::sharedInstance();
    const int ownerLevel = heroes.getExp(heroes.getRowDataByID(owner)).level.getInt();
    // The hero's level comes first and ends the check, so the player sees one tip at most.
    if (!reachesOrTells(ownerLevel, heroLevel, "tips_qualityRllv")) return false;
    // A strengthen level of zero or less sets no demand on the piece.
    return strengthenLevel <= 0 || reachesOrTells(pieceStrengthen, strengthenLevel, "tips_qualityQhlv");
}

}  // namespace pelmora

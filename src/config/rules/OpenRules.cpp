// Whether a feature is still locked for this player.
#include "config/ShellLink.h"
#include "config/tables/OpenConfig.h"
#include "config/tables/VipConfig.h"
#include "db/records/DBPoint.h"

namespace pelmora {

namespace {

// Nothing when the condition is of no known kind.
std::optional<bool> isLocked(const parame_t& condition) {
    // Parameter 0 is the id that testIfEx has already matched. The kind sits at 1 and its operands
    // start at 2.
    const std::string kind = condition.getParameStr(1);
    if (kind == "battle") {
        const int cleared =
            DBPoint::sharedInstance()->getClearedCount(condition.getParameInt(2), condition.getParameInt(3));
        // Parameter 4 is the number of clears needed: if it is 3, two clears leave the feature
        // locked and the third opens it.
        return cleared < condition.getParameInt(4);
    }
    if (kind == "vip") {
        const Vip_t* level = VipConfig::getInstance()->getVipCur();
        // With no current VIP record this condition does not lock.
        return level && level->lv < condition.getParameInt(2);
    }
    return std::nullopt;
}

}  // namespace

// The first matching entry of a known kind decides, and later entries for the same feature and id
// are not consulted. Null means open; otherwise the result points into locks_.
const Open_t* OpenConfig::testIfEx(std::string_view feature, int id, bool showTip) const {
    for (const Open_t& lock : locks_) {
        if (lock.feature != feature || lock.parame.getParameInt(0) != id) continue;
        const std::optional<bool> locked = isLocked(lock.parame);
        // An unknown kind neither locks nor opens, so the search goes on to the next entry.
        if (!locked.has_value()) continue;
        if (!*locked) return nullptr;
        if (showTip) shellLink().showTip(lock.desc);
        return &lock;
    }
    return nullptr;
}

std::string OpenConfig::testIf(std::string_view feature, int id, bool showTip) const {
    const Open_t* lock = testIfEx(feature, id, showTip);
    // An open feature gives an empty string.
    return lock ? lock->desc : std::string();
}

}  // namespace pelmora

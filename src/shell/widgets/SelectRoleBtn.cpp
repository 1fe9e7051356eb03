/*
 * Builds a hero's portrait button from stacked sprites and redraws its state when the hero changes
 * or a notice arrives. init() lays the sprites down once; setRoleID() then binds a hero, fetches
 * its row and refreshes. The refresh weighs two separate conditions: the config's lock flag, which
 * shows the lock and disables the button, and the row, which decides the grey head and the badge.
 */
#include "shell/widgets/SelectRoleBtn.h"

#include "config/Notices.h"
#include "config/tables/MonsterConfig.h"
#include "config/tables/ResourcesConfig.h"
#include "db/records/DBRole.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr int kBadgeTag = 1000001;
constexpr int kOverHeadZ = 2;

}  // namespace

bool SelectRoleBtn::init() {
    setImages(resource("ui_role_bg"));
    setSize({100, 100});
    addMark("ui_role_unselect", "unselect", 0).setScale(0.95f);
    lockMark_ = &addMark("ui_role_islocked", "", kOverHeadZ);
    lockMark_->setVisible(false);
    addMark("ui_role_select", "select", 0);
    head_ = &addMark("", "head", 0);
    observe(notice::kHeroUnlocked, [this](const Payload&) { DBRoleLockRefresh(); });
    return true;
}

Sprite& SelectRoleBtn::addMark(std::string_view key, std::string name, int z) {
    auto& mark = add<Sprite>(resource(key));
    mark.setName(std::move(name));
    mark.setPosition(size().centre());
    mark.setZ(z);
    return mark;
}

void SelectRoleBtn::setRoleID(int heroId) {
    heroId_ = heroId;
    hero_ = DBRole::sharedInstance()->getRowDataByID(heroId);
    setTag(kTagBase + heroId);
    setName("roleBtn_" + std::to_string(heroId));
    if (const auto* hero = MonsterConfig::sharedInstance()->getHeroConfig(heroId))
        head_->setImage(resource(hero->icon));
    DBRoleLockRefresh();
}

bool SelectRoleBtn::isOpen() const {
    return DBRole::isOpen(hero_);
}

void SelectRoleBtn::DBRoleLockRefresh() {
    const auto* hero = MonsterConfig::sharedInstance()->getHeroConfig(heroId_);
    if (!hero) return;
    const bool locked = hero->locked == 1;
    lockMark_->setVisible(locked);
    setEnabled(!locked);
    head_->setGrey(!isOpen());
    // A refresh can run many times and may add a new badge below, so the last one goes first, or
    // badges would pile up.
    removeChild(kBadgeTag);
    // The badge is for the case between: a hero that is not open yet but is not locked either.
    if (isOpen() || locked) return;
    Sprite& badge = addMark("ui_role_isopen", "isOpen", kOverHeadZ);
    badge.setTag(kBadgeTag);
    badge.setPosition({75, 15});
}

}  // namespace pelmora

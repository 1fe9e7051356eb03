#include "screens/widgets/Offers.h"

#include "config/tables/CopyConfig.h"
#include "config/tables/GiftbagConfig.h"
#include "config/tables/ResourcesConfig.h"
#include "db/Bag.h"
#include "db/records/DBRole.h"
#include "engine/gfx/SpriteFrame.h"
#include "shell/GameManager.h"

namespace pelmora {

namespace {

constexpr int kDemoLevel = 0;
constexpr int kDemoChapter = 1;
constexpr int kDemoPoint = 3;

void handOver(const Giftbag_t& bag) {
    bag.save();
    addItemsToBag(bag.item, true);
    if (bag.hero == 0) return;
    DBRole& roles = *DBRole::sharedInstance();
    const Row hero = roles.getRowDataByID(bag.hero);
    roles.openRole(hero);
    if (!isTeamFull() && !DBRole::isGo(hero)) roles.goRole(hero, 1);
}

}  // namespace

bool isTeamFull() {
    return DBRole::sharedInstance()->getRoleVecID().size() >= kMostDeployedHeroes;
}

bool takeGiftbag(const Giftbag_t& bag) {
    if (bag.isGetbag()) return false;
    bool paid = false;
    GiftbagConfig::getInstance()->buyOrderGiftbag(&bag, [&](const std::string& answer) {
        paid = answer == kOrderPaid;
        if (paid) handOver(bag);
    });
    return paid;
}

void dropGiftbagPicture(const Giftbag_t& bag) {
    engine::spriteFrames().dropPicture(resource(bag.img));
}

void tryHero(int heroId) {
    const CopyCheckPoint_t* demo = CopyConfig::sharedInstance()->findCheckPoint(kDemoLevel, kDemoChapter, kDemoPoint);
    if (!demo) return;
    GameManager::sharedInstance()->trialHeroId = heroId;
    GameManager::sharedInstance()->replaceScene(KSceneType::Battle, demo);
}

}  // namespace pelmora

/*
 * Sells gift bags, loads their pictures and starts trial battles. takeGiftbag places the order and
 * calls handOver once the answer is kOrderPaid; handOver records the bag, gives its items and
 * opens its hero.
 */
#include "screens/widgets/Offers.h"

#include "config/tables/CopyConfig.h"
#include "config/tables/GiftbagConfig.h"
#include "config/tables/ResourcesConfig.h"
#include "db/Bag.h"
#include "db/records/DBRole.h"
#include "engine/gfx/Texture.h"
#include "shell/GameManager.h"
#include "shell/MainScene.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr std::size_t kMostDeployedHeroes = 2;
constexpr int kFirstPurchaseBag = 1;

void handOver(const Giftbag_t& bag) {
    bag.save();
    if (bag.id == kFirstPurchaseBag && MainScene::s_pInstance) MainScene::s_pInstance->setShouChongVisible(false);
    addItemsToBag(bag.item, true);
    // A hero of 0 means that the bag brings none.
    if (bag.hero == 0) return;
    DBRole& roles = *DBRole::sharedInstance();
    const Row hero = roles.getRowDataByID(bag.hero);
    roles.openRole(hero);
    // With two heroes already deployed, the new one is opened but stays out of the team.
    if (!isTeamFull() && !DBRole::isGo(hero)) roles.goRole(hero, 1);
}

}  // namespace

bool isTeamFull() {
    return DBRole::sharedInstance()->getRoleVecID().size() >= kMostDeployedHeroes;
}

bool takeGiftbag(const Giftbag_t& bag) {
    // A bag that was already obtained is refused before an order is placed.
    if (bag.isGetbag()) return false;
    bool paid = false;
    // The callback writes to a local variable that is returned below, so this relies on the answer
    // arriving before buyOrderGiftbag returns.
    GiftbagConfig::getInstance()->buyOrderGiftbag(&bag, [&](const std::string& answer) {
        paid = answer == kOrderPaid;
        if (paid) handOver(bag);
    });
    return paid;
}

// Made outside the frame cache, which would keep the texture alive.
Ref<SpriteFrame> giftbagPicture(const Giftbag_t& bag) {
    const auto texture = textures().load(resource(bag.img));
    if (!texture) return nullptr;
    const Rect whole = Rect::of({}, texture->pixelSize());
    return std::make_shared<SpriteFrame>(SpriteFrame{texture, whole.size(), whole, whole});
}

void dropGiftbagPictures() {
    // A frame from giftbagPicture holds its texture, so the frames have to be released before this
    // call can free the pictures.
    textures().purgeUnused();
}

void tryHero(int heroId) {
    const CopyCheckPoint_t* demo = CopyConfig::sharedInstance()->getSpecialStage(SpecialBattle::Demo);
    if (!demo) return;
    // Set before the scene changes, so that the id is in place when the battle starts.
    GameManager::sharedInstance()->trialHeroId = heroId;
    GameManager::sharedInstance()->replaceScene(KSceneType::Battle, demo);
}

}  // namespace pelmora

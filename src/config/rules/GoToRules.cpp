// Sends the player to where an item can be had.
#include "config/ShellLink.h"
#include "config/tables/GiftbagConfig.h"
#include "config/tables/GoToConfig.h"
#include "db/records/DBUser.h"

namespace pelmora {

void GoToConfig::GotoLayerForItemID(int itemId) const {
    const GoToLayer_t* source = getGoToLayer(itemId);
    if (!source) return;
    // The panel opens whether or not an offer follows.
    shellLink().openPanel(source->layer, source->parame);
    if (source->gift.empty() || shellLink().localVersionName() == kVersionWithoutOffers) return;
    const Giftbag_t* bag = GiftbagConfig::getInstance()->getGiftbag_byGift(source->gift);
    // getGiftbag_byGift may return a bag that was already taken, so the record is asked here. A
    // bag with id 0 has no such record and is offered every time.
    if (bag && (bag->id == 0 || !DBUser::sharedInstance()->isGetGiftbag(bag->id))) shellLink().offerGiftbag(*bag);
}

}  // namespace pelmora

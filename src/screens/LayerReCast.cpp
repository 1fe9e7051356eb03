/*
 * Shows what the selected piece would give back and, on the dismantle button, carries that out.
 * refreshReCast and dismantle both start from salvageOf, so the preview and the action agree on
 * whether a piece can be taken apart. The base panel's showPiece hook and the crystal notice both
 * lead to refreshReCast, which redraws the whole bench. dismantle takes the fee first, then gives
 * the returns, and deletes the piece only after that.
 */
#include "screens/LayerReCast.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/ItemIds.h"
#include "config/Notices.h"
#include "config/tables/ItemConfig.h"
#include "config/tables/LanguageConfig.h"
#include "config/tables/ResourcesConfig.h"
#include "config/values/Arithmetic.h"
#include "db/Bag.h"
#include "db/records/DBItem.h"
#include "engine/ui/Digits.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/services/SDKManager.h"
#include "shell/widgets/ItemIcon.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr int kGridTag = 3;
constexpr int kBenchTag = 2;  // the right-hand side, which holds the rest
constexpr int kFrameHolderTag = 1;
constexpr int kPictureHolderTag = 2;
constexpr int kHeldTag = 1;
constexpr int kPriceTag = 31;
constexpr int kDismantleTag = 32;
constexpr int kNameTag = 34;
constexpr int kFirstReturnTag = 10;
constexpr int kReturnSlots = 8;
constexpr float kReturnIconScale = 0.75f;

// What dismantling a piece costs and gives.
struct Salvage {
    // The piece as it is now, used for its name, picture, colour and sell price. The materials,
    // the fee and the percentage come from `source` instead. Both are references, so only `spent`
    // belongs to the struct.
    const ItemConfig_t& item;
    const ItemConfig_t& source;  // what it was before any advancing
    ItemMap spent;

    float share() const { return static_cast<float>(source.percent) / 100; }
};

// None when there is nothing to get out of the piece.
std::optional<Salvage> salvageOf(const Row& piece) {
    const ItemConfig_t* item = DBItem::configOf(piece);
    if (!item) return std::nullopt;
    // When `oldbaseID` leads to no config, the piece counts as its own source.
    const ItemConfig_t* original = ItemConfig::sharedInstance()->getItemConfig(piece->getFieldValue_Int("oldbaseID"));
    Salvage salvage{*item, original ? *original : *item, DBItem::sharedInstance()->getItemUsed(piece)};
    // A sell price alone is not enough: with no materials and nothing spent there is no salvage,
    // so the bench shows its hint and dismantle returns.
    if (salvage.source.resolveItem.empty() && salvage.spent.empty()) return std::nullopt;
    return salvage;
}

// Scales each count but keeps it at 1 or more, so an entry whose share comes to 0 is still listed.
ItemMap shareOf(const ItemMap& items, float share) {
    ItemMap scaled;
    for (const auto& [id, item] : items) addCount(scaled, id, std::max(1, scaledCount(item.count.getInt(), share)));
    return scaled;
}

void showReturns(Node& bench, const Salvage& salvage) {
    int slot = 0;
    // Both calls advance the same `slot`, so the refund starts where the materials end: after
    // three materials, at tag 13. Entries beyond the limit are not shown.
    const auto showUpTo = [&](int slots, const ItemMap& items) {
        for (const auto& [id, item] : items) {
            if (slot >= slots) return;
            ItemIcon& icon = bench.need(kFirstReturnTag + slot++).add<ItemIcon>();
            icon.setItemConfigID(id, item.count.getString());
            icon.setScale(kReturnIconScale);
            icon.showOperationButtons = false;
        }
    };
    // Materials may fill seven slots at most, tags 10 to 16, which keeps the last one free for the
    // refund.
    showUpTo(kReturnSlots - 1, shareOf(salvage.source.resolveItem, salvage.share()));
    // The piece's sell price is paid too, so it is shown with the gold that comes back.
    ItemMap refund = shareOf(salvage.spent, salvage.share());
    if (const int price = salvage.item.sellGold.getInt(); price > 0) addCount(refund, kGoldItem, price);
    showUpTo(kReturnSlots, refund);
}

void showPrice(Digits& digits, const ItemMap& price) {
    // Shows the count of the map's last entry, while the tint below depends on the whole price.
    // The test for empty has to come first, since an empty map has no last entry to read.
    digits.setText(price.empty() ? "0" : price.rbegin()->second.count.getString());
    digits.setTint(checkBagEnoughItems(price, false) ? kWhite : kRed);
}

}  // namespace

LayerReCast::LayerReCast() : PiecePanel(PanelId::ReCast, "UINode/Community/LayerRecast.csb", kGridTag, ListMode::Bag) {}

bool LayerReCast::init() {
    if (!PiecePanel::init()) return false;
    // The fee's colour depends on what the bag holds, so it is worked out again when the crystals
    // change.
    listen(notice::kCrystalChanged, [this](const Payload&) { refreshReCast(); });
    return true;
}

void LayerReCast::openLayer(int param) {
    takeHeroFrom(param);
    heroChanged();
}

void LayerReCast::buttonClick(Button& sender, TouchEvent event) {
    if (sender.tag() == kDismantleTag) return dismantle();
    PiecePanel::buttonClick(sender, event);
}

void LayerReCast::heroChanged() {
    refreshSelectBtn();
    refreshRoleParts();
}

ItemIcon* LayerReCast::defaultIcon(ListMode mode) const {
    return mode == ListMode::Worn ? block_.firstWornIcon() : nullptr;
}

// A piece that fits anyone is in every hero's bag, also while another hero wears it; that one is taken apart from
// the wearer's list only.
std::vector<Row> LayerReCast::bagPieces() const {
    std::vector<Row> pieces = PiecePanel::bagPieces();
    std::erase_if(pieces, [](const Row& piece) {
        return DBRole::sharedInstance()->isWornByAnyone(DBItem::configOf(piece)->partsType, piece->id());
    });
    return pieces;
}

void LayerReCast::refreshReCast() {
    const auto salvage = salvageOf(selectedPiece());
    Node& bench = root().need(kBenchTag);
    Image& frame = bench.need(kFrameHolderTag).need<Image>(kHeldTag);
    Sprite& picture = bench.need(kPictureHolderTag).need<Sprite>(kHeldTag);
    Text& name = bench.need<Text>(kNameTag);
    for (Node* part : std::initializer_list<Node*>{&frame, &picture, &name}) part->setVisible(salvage.has_value());
    bench.need("hint").setVisible(!salvage);
    bench.need<Button>(kDismantleTag).setEnabled(salvage.has_value());
    showPrice(bench.need<Digits>(kPriceTag), salvage ? salvage->source.recastNeedItem : ItemMap{});
    // Emptied before the early return, so that the previous piece's icons don't stay beside the
    // hint. showReturns only adds icons, so they would also pile up from piece to piece.
    for (int slot = 0; slot < kReturnSlots; ++slot) bench.need(kFirstReturnTag + slot).removeAllChildren();
    if (!salvage) return;

    const ItemConfig_t& item = salvage->item;
    frame.setImage(fmt::format("item_color_0{}.png", item.quality));
    picture.setImage(resource(item.icon));
    name.setText(word(item.name));
    name.setColor(item.qualityColor());
    showReturns(bench, *salvage);
}

void LayerReCast::dismantle() {
    const Row piece = selectedPiece();
    const auto salvage = salvageOf(piece);
    // The order of the tests matters: without salvage no fee is taken, and when the fee can't be
    // taken nothing is given and the piece stays.
    if (!salvage || !removeItemsFromBag(salvage->source.recastNeedItem, true)) return;
    addItemsToBag(salvage->source.resolveItem, true, salvage->share());
    addItemsToBag(salvage->spent, true, salvage->share());
    if (const int crystals = countOf(salvage->source.resolveItem, kCrystalItem); crystals > 0) {
        SDKManager::getInstance()->onPurchase("resolve", "1", std::to_string(crystals));
    }
    // Deleted only after salvageOf has read the row and the returns have been added.
    DBItem::sharedInstance()->deleteItem(piece, 1, true);
    forgetGrid();
    refreshRoleParts();
    refreshHome();
}

}  // namespace pelmora

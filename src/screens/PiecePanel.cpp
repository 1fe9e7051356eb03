/*
 * Keeps one selected piece in step with two lists, the worn icons of the hero block and the
 * borrowed bag grid. The list buttons and the icon taps both end in itemClick, which stores the
 * piece's row, moves the marks and lets the subclass draw through showPiece. The grid remembers
 * which hero it was filled for and is refilled when that differs from hero_.
 */
#include "screens/PiecePanel.h"

#include "config/tables/ItemConfig.h"
#include "db/records/DBItem.h"
#include "screens/widgets/Marks.h"
#include "shell/widgets/ItemIcon.h"
#include "shell/widgets/UIPackage.h"

namespace pelmora {
using namespace engine;

namespace {

// Put into the grid's heroId to mean no hero, so that the comparison in refreshItems fails and the
// grid is filled again.
constexpr int kNobody = -1;

}  // namespace

PiecePanel::PiecePanel(int panelId, std::string layoutPath, int gridTag, ListMode mode)
    : HeroPanel(panelId, std::move(layoutPath)), gridTag_(gridTag), mode_(mode) {}

bool PiecePanel::init() {
    if (!HeroPanel::init()) return false;
    borrowGrid(gridTag_, [this](ItemIcon& icon) { itemClick(&icon); });
    return true;
}

void PiecePanel::buttonClick(Button& sender, TouchEvent event) {
    if (sender.name() == "SelectBag") {
        mode_ = ListMode::Bag;
        refreshItems();
        refreshSelectBtn();
    } else if (sender.name() == "SelectRole") {
        mode_ = ListMode::Worn;
        // With nothing worn the icon is null, which clears the selection.
        itemClick(block_.firstWornIcon());
        refreshSelectBtn();
    } else {
        HeroPanel::buttonClick(sender, event);
    }
}

void PiecePanel::refreshSelectBtn() {
    const bool inBag = mode_ == ListMode::Bag;
    heroList_.select(hero_);
    root().need("RoleAttrNode").setVisible(!inBag);
    root().need("ItemNode").setVisible(inBag);
    showSelected(root().need("SelectRole"), !inBag);
    showSelected(root().need("SelectBag"), inBag);
}

void PiecePanel::refreshRoleParts() {
    block_.showHero(hero_);
    block_.rollAbility(hero_);
    block_.showWorn(hero_, [this](ItemIcon& icon) { itemClick(&icon); });
    refreshItems();
}

std::vector<Row> PiecePanel::bagPieces() const {
    return DBItem::sharedInstance()->getPackageItems(hero_, kItemType::Equipment);
}

void PiecePanel::refreshItems() {
    // A grid already filled for this hero is reused as it is, so a change in the bag shows after
    // forgetGrid or refillGrid.
    if (mode_ == ListMode::Bag && grid().heroId != hero_) {
        const std::vector<Row> pieces = bagPieces();
        grid().heroId = hero_;
        grid().setItems(pieces, nullptr);
        root().need("emptyBag").setVisible(pieces.empty());
    }
    itemClick(defaultIcon(mode_));
}

void PiecePanel::forgetGrid() {
    grid().heroId = kNobody;
}

void PiecePanel::refillGrid() {
    forgetGrid();
    refreshItems();
}

void PiecePanel::itemClick(ItemIcon* icon) {
    piece_ = icon ? icon->row() : nullptr;
    // Icons are compared by address, so a null icon or one from the bag unmarks the worn ones.
    for (const auto& [slot, worn] : block_.wornIcons()) worn->setSelected(worn == icon);
    if (mode_ == ListMode::Bag) grid().select(icon);
    showPiece();
}

Row PiecePanel::selectedPiece() const {
    // The row can be deleted while piece_ still holds it, so this is tested on each request rather
    // than when the piece goes.
    return piece_ && !piece_->isDeleted() && DBItem::configOf(piece_) ? piece_ : nullptr;
}

}  // namespace pelmora

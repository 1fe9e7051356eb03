/*
 * Moves one grid between screens. The reference held here keeps it alive while it has no parent,
 * and each loan starts by taking it back, which clears the hero and the callback of the last
 * borrower.
 */
#include "shell/widgets/UIPackageManager.h"

namespace pelmora {

bool UIPackageManager::init() {
    constexpr int kFirstCells = 20;
    package_ = UIPackage::create(kFirstCells);
    return true;
}

void UIPackageManager::setPushNode(engine::Node& node, UIPackage::ItemClick callback) {
    takeBack();
    node.addChild(package_);
    package_->registerItemCallBack(std::move(callback));
}

void UIPackageManager::popNode(const engine::Node& borrower) {
    if (package_->isDescendantOf(borrower)) takeBack();
}

void UIPackageManager::takeBack() {
    package_->heroId = 0;
    package_->registerItemCallBack(nullptr);
    package_->removeFromParent();
}

}  // namespace pelmora

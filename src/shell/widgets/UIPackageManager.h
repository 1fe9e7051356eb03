// Keeps the one bag grid, and lends it to whichever screen lists items.
#pragma once

#include "config/Singleton.h"
#include "shell/widgets/UIPackage.h"

namespace pelmora {

class UIPackageManager : public GetInstance<UIPackageManager> {
public:
    bool init();

    UIPackage& package() const { return *package_; }

    // Takes the grid from whoever has it and adds it to `node`. The callback is dropped when the grid moves on.
    void setPushNode(engine::Node& node, UIPackage::ItemClick callback);
    // Takes the grid back, unless it has since left `borrower` (the node it was added to, or any above that).
    void popNode(const engine::Node& borrower);

private:
    void takeBack();

    engine::Ref<UIPackage> package_;
};

}  // namespace pelmora

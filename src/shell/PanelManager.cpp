/*
 * Looks a panel up by id, hangs it under the panel root and passes it its argument. Both ways of
 * opening end in show, which adds a new panel or raises one that already has a parent. The list of
 * open panels is not filled there: a panel pushes itself when its opening animation ends and
 * erases itself when it closes or is destroyed.
 */
#include "shell/PanelManager.h"

#include "config/DataFile.h"
#include "config/ShellLink.h"
#include "config/tables/LanguageConfig.h"
#include "config/tables/OpenConfig.h"
#include "engine/core/Log.h"
#include "shell/ScreenTable.h"
#include "shell/UIBase.h"
#include "shell/services/SDKManager.h"

namespace pelmora {
using namespace engine;

namespace {

bool isLocked(int id, bool showTip) {
    return !OpenConfig::getInstance()->testIf("panel", id, showTip).empty();
}

}  // namespace

PanelManager* PanelManager::sharedInstance() {
    static auto* instance = new PanelManager;
    return instance;
}

UIBase* PanelManager::openPanel(int id, int param) {
    if (isLocked(id, true)) return nullptr;
    logInfo("openPanel %d:%d", id, param);

    const auto* entry = findRecord(screenTable().panels, id);
    if (!entry) {
        shellLink().showTip(word("tips_notopened"));
        return nullptr;
    }
    UIBase* panel = show(entry->create(), kPanelZ, param);
    SDKManager::getInstance()->staticsEvents("panel", "open", std::to_string(id));
    return panel;
}

UIBase* PanelManager::openTipsLayer(int id, int param) {
    const auto* entry = findRecord(screenTable().tipsLayers, id);
    return entry ? show(entry->create(), kTipsZ, param) : nullptr;
}

UIBase* PanelManager::show(const Ref<UIBase>& panel, int z, int param) {
    if (!panel) return nullptr;
    if (panel->parent()) {
        bringToFront(*panel);  // already open, perhaps under others
    } else {
        addToPanelRoot(panel, z);
    }
    // The reference that the caller holds keeps the panel alive even if openLayer closes it, so
    // its parent can still be read afterwards.
    panel->openLayer(param);
    return panel->parent() ? panel.get() : nullptr;  // it may have closed itself
}

void PanelManager::addToPanelRoot(Ref<Node> node, int z) const {
    if (Node* root = panelRoot()) root->addChild(std::move(node), z);
}

bool PanelManager::checkRedDot(int id) const {
    // Asks without a tip, since this is only a query and the player has opened nothing.
    if (isLocked(id, false)) return false;
    const auto* entry = findRecord(screenTable().panels, id);
    return entry && entry->checkRedDot && entry->checkRedDot();
}

void PanelManager::bringToFront(UIBase& panel) {
    // A change of z puts it last among its equals.
    const int z = panel.z();
    panel.setZ(z + 1);
    panel.setZ(z);
    // A panel still in its opening animation is left out here; it joins the list by itself when
    // that ends.
    if (panel.isOpened()) pushPanel(&panel);
}

void PanelManager::pushPanel(UIBase* panel) {
    if (panel->panelId() <= PanelId::None) return;
    // Erasing first moves a listed panel to the end, so it becomes the top one and is never listed
    // twice.
    erasePanel(panel);
    panels_.push_back(panel);
}

void PanelManager::erasePanel(UIBase* panel) {
    std::erase(panels_, panel);
}

}  // namespace pelmora

// Opens panels by id, keeps the list of open ones, and answers the home screen's red-dot questions.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "shell/PanelId.h"

namespace engine {
class Node;
}

namespace pelmora {

class UIBase;

class PanelManager {
public:
    static constexpr int kPanelZ = 1;
    static constexpr int kTipsZ = 3;

    static PanelManager* sharedInstance();
    virtual ~PanelManager() = default;

    // Null when the panel is locked, unknown, or allows no second copy. `param` goes to its `openLayer`.
    UIBase* openPanel(int id, int param);
    // Above the panels, with no lock and no analytics.
    UIBase* openTipsLayer(int id, int param);
    // Reserved for the home screen's buttons tagged 10201 to 10298.
    void openGiftLayer(int /*id*/) {}

    bool checkRedDot(int id) const;

    // The open panels, in the order they finished opening.
    const std::vector<UIBase*>& panels() const { return panels_; }
    UIBase* topPanel() const { return panels_.empty() ? nullptr : panels_.back(); }
    void pushPanel(UIBase* panel);
    // Puts an open panel in front of the others at its level, where it may have been hidden.
    void bringToFront(UIBase& panel);
    void erasePanel(UIBase* panel);
    void clearPanels() { panels_.clear(); }

    // The parent of every panel; null until the game scene is built.
    engine::Node* panelRoot() const { return panelRoot_.lock().get(); }
    void setPanelRoot(engine::Weak<engine::Node> root) { panelRoot_ = std::move(root); }
    // Shows a popup that its caller made.
    void addToPanelRoot(engine::Ref<engine::Node> node, int z) const;

private:
    UIBase* show(const engine::Ref<UIBase>& panel, int z, int param);

    std::vector<UIBase*> panels_;
    engine::Weak<engine::Node> panelRoot_;
};

}  // namespace pelmora

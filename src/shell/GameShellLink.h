// The shell's answers to what the rules and the player records ask of the game above them.
#pragma once

#include "config/ShellLink.h"

namespace pelmora {

class GameShellLink : public ShellLink {
public:
    void showTip(const std::string& text) override;
    void showRichTip(const std::vector<TipPiece>& pieces, const ItemConfig_t* item) override;
    void openPanel(int panelId, int param) override;
    void offerGiftbag(const Giftbag_t& bag) override;
    void refreshRedDot() override;
    void refreshNetwork() override;
    std::optional<std::time_t> serverTime() const override;
    bool isCourseRunning() const override;
    std::string localVersionName() const override;
    void reportPurchase(int itemId, int count, int crystals) override;
};

}  // namespace pelmora

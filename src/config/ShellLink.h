// All that the rules and the player records need from the game above them. As it stands it does nothing, so they
// work without a window; the shell installs its own.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace pelmora {

struct Giftbag_t;
struct ItemConfig_t;

// A build with this version name offers no gift bags.
inline constexpr char kVersionWithoutOffers[] = "x.x.x";

// One stretch of a tip in several colours.
struct TipPiece {
    std::string text;
    engine::Color color;

    bool operator==(const TipPiece&) const = default;
};

class ShellLink {
public:
    virtual ~ShellLink() = default;

    virtual void showTip(const std::string& /*text*/) {}
    // The icon of `item`, when there is one, flies to its counter on the home screen.
    virtual void showRichTip(const std::vector<TipPiece>& /*pieces*/, const ItemConfig_t* /*item*/) {}

    virtual void openPanel(int /*panelId*/, int /*param*/) {}
    virtual void offerGiftbag(const Giftbag_t& /*bag*/) {}

    // For the home screen, when there is one: its red dots, and its sign-in button.
    virtual void refreshRedDot() {}
    virtual void refreshNetwork() {}

    // Unix seconds; nothing until the server has answered.
    virtual std::optional<std::time_t> serverTime() const { return std::nullopt; }
    virtual bool isCourseRunning() const { return false; }
    virtual std::string localVersionName() const { return {}; }

    // Analytics: crystals were spent in a shop.
    virtual void reportPurchase(int /*itemId*/, int /*count*/, int /*crystals*/) {}
};

// For the game thread only.
ShellLink& shellLink();
// Borrows `link` until it is replaced. Null restores the one that does nothing.
void setShellLink(ShellLink* link);

}  // namespace pelmora

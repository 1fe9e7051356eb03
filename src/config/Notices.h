// The names under which changes to the player's state are announced on the notification centre.
#pragma once

#include <string_view>

namespace pelmora::notice {

// These carry nothing.
inline constexpr std::string_view kGoldChanged = "DBUser_Changed_Gold";
inline constexpr std::string_view kCrystalChanged = "DBUser_Changed_Crystal";
inline constexpr std::string_view kEnergyChanged = "DBUser_Changed_Energy";
inline constexpr std::string_view kVipLevelChanged = "DBUser_Changed_UsedRMB";  // also sent as a custom event
inline constexpr std::string_view kHeroUnlocked = "DBRole_Lock_Refresh";
inline constexpr std::string_view kTeamChanged = "MainScene_ChangeRoleSelect";
inline constexpr std::string_view kOfferBought = "MainScene_BuyGift";
inline constexpr std::string_view kNewDay = "LayerPointEveryDayReWard";

// These carry the item's id as an int.
inline constexpr std::string_view kBagChanged = "DBItem_ItemView_Refresh";
inline constexpr std::string_view kItemCountChanged = "DBItem_ItemCount_Refresh";

// These carry the bag row's id as an int.
inline constexpr std::string_view kItemStrengthened = "DBItem_Change_Strengthen";
inline constexpr std::string_view kItemAdvanced = "DBItem_Change_Quality";

}  // namespace pelmora::notice

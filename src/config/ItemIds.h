// The items that rules and screens know by id.
#pragma once

namespace pelmora {

inline constexpr int kNoItem = 0;  // never in the bag; as a price it costs nothing
inline constexpr int kGoldItem = 1;
inline constexpr int kCrystalItem = 2;
inline constexpr int kEnergyItem = 3;
inline constexpr int kTowerCurrencyItem = 30;

}  // namespace pelmora

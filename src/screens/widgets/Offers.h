// What the screens that offer gift bags and heroes have in common.
#pragma once

#include <cstddef>

namespace pelmora {

struct Giftbag_t;

inline constexpr std::size_t kMostDeployedHeroes = 2;

bool isTeamFull();
// Takes the price, records the bag and gives its items and its hero, who joins the team if there is room. False, with
// nothing changed, when the price is short or the bag was taken before.
bool takeGiftbag(const Giftbag_t& bag);
// Frees the bag's picture, which is large and seldom shown twice.
void dropGiftbagPicture(const Giftbag_t& bag);
// Leaves for the demo battle, which lends the hero.
void tryHero(int heroId);

}  // namespace pelmora

// What the screens that offer gift bags and heroes have in common.
#pragma once

#include "engine/gfx/SpriteFrame.h"

namespace pelmora {

struct Giftbag_t;

bool isTeamFull();
// Takes the price, records the bag and gives its items and its hero, who joins the team if there is room. False, with
// nothing changed, when the price is short or the bag was taken before.
bool takeGiftbag(const Giftbag_t& bag);
// The pictures of bags are large and seldom shown twice, so those no longer on show are freed.
engine::Ref<engine::SpriteFrame> giftbagPicture(const Giftbag_t& bag);
void dropGiftbagPictures();
// Leaves for the demo battle, which lends the hero.
void tryHero(int heroId);

}  // namespace pelmora

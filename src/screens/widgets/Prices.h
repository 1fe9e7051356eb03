// How the shops show a price.
#pragma once

#include "config/values/ItemMap.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"

namespace pelmora {

// An item without an icon leaves the picture as it is.
void showItemPicture(engine::Sprite& picture, int itemId);
// Red while any part of the price is short.
void colourPrice(engine::Text& amount, const ItemMap& price);

}  // namespace pelmora

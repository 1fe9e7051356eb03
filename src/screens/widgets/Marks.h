// The two marks that tabs and list buttons wear.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

namespace pelmora {

// Shows either the button's child "select" or its child "unselect".
void showSelected(engine::Node& button, bool selected);
void showRedDot(engine::Node& node, bool shown, engine::Vec2 offset);

}  // namespace pelmora

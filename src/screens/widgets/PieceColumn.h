// One side of the forge's before-and-after view: the widgets whose names start with "now", or those with "next".
#pragma once

#include <string>

#include "config/values/AttrMap.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace pelmora {

class ItemIcon;
struct ItemConfig_t;

class PieceColumn {
public:
    PieceColumn(engine::Node& view, std::string side) : view_(view), side_(std::move(side)) {}

    void clear() const;
    void show(const ItemConfig_t& item, const AttrMap& attributes) const;
    // The strengthen level, plainly or with the number picked out.
    void showLevel(int level) const;
    void highlightLevel(int level) const;
    ItemIcon& icon() const;

private:
    engine::Text& text(const std::string& part) const;

    engine::Node& view_;
    std::string side_;
};

}  // namespace pelmora

// How the shell reaches the panels and battles that stand above it. The application fills the table at start.
#pragma once

#include <functional>
#include <map>

#include "config/tables/CopyConfig.h"
#include "engine/core/Ref.h"

namespace engine {
class Node;
}

namespace pelmora {

class UIBase;

struct ScreenTable {
    struct Panel {
        // A panel of which only one may be open yields null, or the open one.
        std::function<engine::Ref<UIBase>()> create;
        // Whether its button on the home screen shows a red dot; empty for never.
        std::function<bool()> checkRedDot;
    };
    using CreateBattle = std::function<engine::Ref<engine::Node>(int level, int chapter, int id)>;

    std::map<int, Panel> panels;
    std::map<int, Panel> tipsLayers;
    CreateBattle campaignBattle;
    std::map<SpecialBattle, CreateBattle> specialBattles;
};

inline ScreenTable& screenTable() {
    static ScreenTable table;
    return table;
}

}  // namespace pelmora

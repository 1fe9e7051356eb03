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
struct Giftbag_t;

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

    // What the home screen and the item popup ask of particular panels.
    std::function<void(const Giftbag_t*)> showGiftbag = [](const Giftbag_t*) {};
    std::function<void(const Giftbag_t*)> openGift = [](const Giftbag_t*) {};  // only while offers are switched on
    std::function<bool()> hasOnlineReward = [] { return false; };
    std::function<bool()> isStageMapOpen = [] { return false; };
    std::function<void(const CopyCheckPoint_t*)> tipPoint = [](const CopyCheckPoint_t*) {};
    std::function<void(UIBase& dialog, std::function<void()>)> setConfirmAction = [](UIBase&, const auto&) {};
};

inline ScreenTable& screenTable() {
    static ScreenTable table;
    return table;
}

}  // namespace pelmora

// What the end panels of the tower and the daily modes share. Each is a child of its battle, and never outlives it.
#pragma once

#include "shell/UIBase.h"

namespace pelmora {

class BattleSceneBase;

class RunEndPanel : public UIBase {
protected:
    using UIBase::UIBase;

    // Shows all that the run has gathered in a grid, with the tips of its arrival in the bag. The battle has put it
    // there already, and added to the counters.
    void showSpoils(const BattleSceneBase& battle, int columns);
};

}  // namespace pelmora

// A player of middling skill, who fights through the keys.
#pragma once

#include <set>
#include <string>

#include "drive/Driver.h"

namespace pelmora {
class BattleSceneBase;
}

namespace drive {

class Bot {
public:
    explicit Bot(Driver& driver) : driver_(driver) {}
    ~Bot() { letGo(); }

    // Looks at the battle, sets its keys, and lets a few frames pass.
    void act(const pelmora::BattleSceneBase& battle);
    void letGo();

private:
    void hold(const std::string& key, bool down);

    Driver& driver_;
    std::set<std::string> held_;
    int turn_ = 0;
};

}  // namespace drive

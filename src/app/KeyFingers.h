// A mouse is one finger and a battle needs two, so keys act as further fingers on its controls. They are ordinary
// touches: whatever covers or locks a control stops them too. The pause key also lets a paused fight go on.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace pelmora {

class KeyFingers {
public:
    enum class Control { Left, Right, Attack, Jump, Skill1, Skill2, Skill3, Rage, SwitchHero, Pause };

    void keyChanged(std::string_view key, bool down);

private:
    void steer(std::string_view key, bool down);
    void press(int finger, Control control);
    void lift(int finger);

    std::vector<std::string> runKeys_;     // those held, oldest first
    std::map<int, engine::Vec2> touches_;  // by finger
};

}  // namespace pelmora

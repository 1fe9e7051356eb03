// The numbers by which the newbie course allows just one of the battle's controls.
#pragma once

namespace pelmora::ControlCode {

enum : int {
    All = -1,
    Left = 124,
    Right = 127,
    Skill1 = 132,
    Attack = 134,
    Skill4AndJump = 136,
    Skill2 = 138,  // leaves the joystick free too
    Skill3 = 139,
    Nothing = 140,
};

}  // namespace pelmora::ControlCode

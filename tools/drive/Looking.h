// Commands that wait for, check and show what is on the screen.
#pragma once

#include <string>

#include "drive/Driver.h"

namespace drive {

// Writes what was drawn last as a PNG, making its folder.
void saveLastFrame(Driver& driver, const std::string& file);

}  // namespace drive

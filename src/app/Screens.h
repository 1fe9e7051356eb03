// The one place that knows every panel and battle.
#pragma once

namespace pelmora {

// Fills the shell's screen table.
void registerScreens();

}  // namespace pelmora

// The small generator behind chest draws.
#pragma once

namespace pelmora {

// From `low` to `high` inclusive. The first call seeds it from the clock.
int randomInt(int low, int high);

}  // namespace pelmora

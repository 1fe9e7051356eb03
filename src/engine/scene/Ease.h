// The curves along which actions and timelines move.
#pragma once

namespace engine {

enum class Ease { Linear, In, Out, InOut, BackIn, BackOut, BounceOut, BounceInOut, Step };

// Maps progress from 0 to 1 onto the curve, which starts at 0 and ends at 1.
float eased(Ease ease, float progress);

}  // namespace engine

// Mixes each sound from its layers of sox recipes and ABC scores.
#pragma once

#include "bake/Element.h"
#include "bake/Job.h"

namespace bake {

// Plans one mp3 for each <Sound> of a <Sounds>.
void planSounds(const Element& source, const std::filesystem::path& soundFont, Jobs& jobs);

}  // namespace bake

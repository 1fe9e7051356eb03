/*
 * Turns a step's text parameters into numbers.
 */
#include "shell/course/Context.h"

#include "engine/core/Numbers.h"

namespace pelmora {

// A negative index becomes a huge size_t here, so it also yields 0.
int Context_t::getParameInt(int index) const {
    return static_cast<std::size_t>(index) < parame.size() ? engine::parseInt(parame[index]) : 0;
}

}  // namespace pelmora

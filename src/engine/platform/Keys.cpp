/*
 * Goes from name to key code and back, which settles the spelling.
 */
#include "engine/platform/Keys.h"

#include <SDL_keyboard.h>

namespace engine {

std::string keyNamed(const std::string& name) {
    return SDL_GetKeyName(SDL_GetKeyFromName(name.c_str()));
}

}  // namespace engine

/*
 * Creates the shared lock on first call, so static initialisers can use it too.
 */
#include "config/Singleton.h"

namespace pelmora {

std::recursive_mutex& singletonMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

}  // namespace pelmora

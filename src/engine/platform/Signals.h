// How the desktop game ends on a signal from outside, such as a logout or a service manager stopping it.
#pragma once

namespace engine {

// Asks the game to end on SIGINT, SIGTERM and SIGHUP: `signalledToEnd` turns true, and the frame loop asks the
// application to end well, as closing the window does. A game too busy to look, such as one stuck on a slow disk,
// still ends: a second signal, or `graceSeconds` after the first, ends the process at once, as that signal would have
// had the game not caught it. One that follows the first within half a second is taken for the same request sent
// twice. The save holds no more than whole steps, so that loses only what was not yet written.
// A limit on the size of files fails a write, as a full disk does, rather than ending the game with what waits.
void endOnSignals(unsigned graceSeconds);
bool signalledToEnd();

}  // namespace engine

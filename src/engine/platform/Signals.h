// How the desktop game ends on a signal from outside, such as a logout or a service manager stopping it.
#pragma once

namespace engine {

// Asks the game to end on SIGINT, SIGTERM and SIGHUP: the frame loop sees `signalledToEnd` and shuts down as usual.
// A game too busy to look, such as one stuck on a slow disk, still ends: a second signal, or `graceSeconds` after the
// first, ends the process at once, as that signal would have had the game not caught it. The save holds no more than
// whole steps, so that loses only the last moments of play.
void endOnSignals(unsigned graceSeconds);
bool signalledToEnd();

}  // namespace engine

// Commands for the end of the game, as the player asks for it.
#include "drive/Driver.h"

namespace drive {
namespace {

// Asking and waiting are separate commands: quit only passes the request on, so the script goes on
// with its next line. The other command waits for the end and judges the failure it gets back,
// where none means a good end.
void quit(Driver& driver, const Arguments&) {
    if (driver.hasEnded()) throw Error("the game has ended already");
    driver.askToEnd();
}

void expectEnd(Driver& driver, const Arguments& arguments) {
    const std::string& how = arguments.word(0);
    if (how != "well" && how != "badly") throw Error("say well or badly");
    const engine::Failure failure = driver.waitForEnd();
    if (how == "well" && failure) throw Error("the game ended badly: {}", *failure);
    if (how == "badly" && !failure) throw Error("the game ended well");
    // An empty text is found in every failure, so it demands nothing more; after a good end the
    // text is ignored.
    if (const std::string text = arguments.rest(1); failure && failure->find(text) == std::string::npos)
        throw Error("the game ended with: {}", *failure);
}

const Commands commands{
    {"quit", "asks the game to end, as closing its window or a signal does; it may hold the end off to ask", quit},
    {"ended HOW [TEXT...]",
     "steps until the game has ended, and fails unless it ended well (all saved) or badly, with that text", expectEnd},
};

}  // namespace
}  // namespace drive

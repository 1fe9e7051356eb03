// One step of the newbie course's script.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace pelmora {

class TiroCourseTrigger;

struct Context_t {
    int id = 0;           // the scripted battles act on it
    std::string execute;  // the command
    std::string process;  // "open" to open something, "wait" to wait for the step's trigger
    std::string abortid;  // the progress saved when the step starts
    std::vector<std::string> parame;
    TiroCourseTrigger* trigger = nullptr;  // the screen it is bound to
    float delayTime = 0;
    bool mask = false;        // dims the whole screen
    bool screenlock = false;  // the course takes every touch
    bool click = false;       // a touch ends the step
    bool skip = false;        // the highlight offers to skip the course
    bool noclear = false;     // the overlay and the talk stay when it ends
    bool waiting = false;
    std::function<void()> resumeAction;  // runs when a waiting step gets its trigger

    // 0 for a parameter that the step lacks.
    int getParameInt(int index) const;
};

}  // namespace pelmora

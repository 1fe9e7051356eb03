// The script of the newbie course, as read from its data file.
#pragma once

#include <optional>

#include "shell/course/Context.h"

namespace pelmora {

// One lesson: a step of its own, followed by further steps. A restart takes up the course at the start of one.
struct Tiro_t : Context_t {
    static constexpr int kNone = -1;

    std::vector<Context_t> steps;
    Context_t* current = nullptr;  // the tiro itself, one of its steps, or null once it has ended
    int waitid = kNone;            // a tiro that must have run before this one
    bool visited = false;
};

// In file order. Nothing when the file cannot be read.
std::optional<std::vector<Tiro_t>> readCourseScript();

}  // namespace pelmora

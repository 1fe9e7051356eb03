// Silences standard error for a scope. System libraries complain there while they look for a display or a sound card.
#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace engine {

class Hush {
public:
    Hush() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    Hush(const Hush&) = delete;
    ~Hush() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_ = dup(STDERR_FILENO);
};

}  // namespace engine

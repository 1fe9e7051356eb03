/*
 * Starts a program through a shell and gathers its output line by line. The shell prints its own
 * process id and then execs, so env and the program keep that id and signals reach the program
 * itself. finish() closes the pipe and leaves it null.
 */
#include "Process.h"

#include <fmt/core.h>
#include <sys/wait.h>

#include <csignal>
#include <utility>

namespace pelmora::test {

Process::Process(const std::string& command, const std::string& environment)
    : pipe_(popen(fmt::format("echo $$; cd /; exec 2>&1 env {} '{}'/{}", environment, BUILD_FOLDER, command).c_str(),
                  "r")) {
    readLine();
    // Takes the id line back out, so that output() holds only what the program wrote.
    id_ = std::stoi(std::exchange(output_, {}));
}

Process::~Process() {
    // A finished process has a null pipe; without this test its id, perhaps in use again, would be
    // killed and the pipe closed twice.
    if (!pipe_) return;
    signal(SIGKILL);
    finish();
}

bool Process::waitFor(const std::string& text) {
    while (output_.find(text) == std::string::npos) {
        if (!readLine()) return false;
    }
    return true;
}

void Process::signal(int number) const {
    kill(id_, number);
}

int Process::finish() {
    while (readLine()) continue;
    const int status = pclose(std::exchange(pipe_, nullptr));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool Process::readLine() {
    char line[1024];
    if (!std::fgets(line, sizeof line, pipe_)) return false;
    output_ += line;
    return true;
}

}  // namespace pelmora::test

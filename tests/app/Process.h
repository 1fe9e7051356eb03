// One of the built programs, run from the root folder with its output collected.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>

namespace pelmora::test {

class Process {
public:
    // `command` is shell words that start with the program's name; `environment` is arguments for env.
    explicit Process(const std::string& command, const std::string& environment = {});
    Process(const Process&) = delete;
    // Kills one that still runs.
    ~Process();

    // Reads until the output holds the text; false when it ends first.
    bool waitFor(const std::string& text);
    void signal(int number) const;
    // Waits for the end and gives the exit status, or -1 after a crash.
    int finish();

    // Standard output and standard error together, as far as they have been read.
    const std::string& output() const { return output_; }

private:
    bool readLine();

    std::FILE* pipe_;
    pid_t id_ = 0;
    std::string output_;
};

}  // namespace pelmora::test

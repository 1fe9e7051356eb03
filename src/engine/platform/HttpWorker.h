// The thread that carries out web requests, all at once so that a slow one holds up no other.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/platform/Http.h"

namespace engine::http {

struct Timeouts {
    int connectSeconds = 30;
    int readSeconds = 60;  // for the whole exchange
};

struct Job {
    std::string url;
    std::string body;
    Timeouts timeouts;
    Weak<void> wanted;                   // the job is abandoned once this expires
    std::function<void(Response)> done;  // runs on the worker
};

class HttpWorker {
public:
    HttpWorker();
    // Abandons what is under way rather than wait for it.
    ~HttpWorker();

    void add(Job job);

private:
    void run(const std::stop_token& stop);

    void* multi_;
    std::mutex mutex_;
    std::vector<Job> waiting_;
    std::jthread thread_;
};

}  // namespace engine::http

/*
 * Runs web requests side by side on one thread through a curl multi handle. `add` queues a job
 * under the mutex and wakes the thread; `run` turns queued jobs into transfers, drives them,
 * reports results and drops those that are over. The transfers belong to the worker thread alone,
 * so the mutex guards just the queue.
 */
#include "engine/platform/HttpWorker.h"

#include <curl/curl.h>

#include <list>
#include <utility>

namespace engine::http {
namespace {

constexpr std::size_t kLargestReply = 1 << 20;
// The expiry of a job's subscription wakes nobody, so this bounds how long an abandoned transfer
// lingers.
constexpr int kBusyPollMillis = 200;
constexpr int kIdlePollMillis = 60'000;

// One job, for as long as it is among those of a multi handle.
class Transfer {
public:
    // Curl keeps pointers to the body, the reply and the error buffer rather than copies, so a
    // transfer must stay at one address until it is destroyed.
    Transfer(CURLM* multi, Job job) : multi_(multi), job_(std::move(job)) {
        curl_easy_setopt(handle_, CURLOPT_URL, job_.url.c_str());
        curl_easy_setopt(handle_, CURLOPT_POSTFIELDS, job_.body.data());
        curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE, static_cast<long>(job_.body.size()));
        curl_easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT, static_cast<long>(job_.timeouts.connectSeconds));
        curl_easy_setopt(handle_, CURLOPT_TIMEOUT, static_cast<long>(job_.timeouts.readSeconds));
        curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle_, CURLOPT_QUICK_EXIT, 1L);  // a name lookup that hangs is not waited for
        curl_easy_setopt(handle_, CURLOPT_ERRORBUFFER, error_);
        curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(handle_, CURLOPT_WRITEDATA, &reply_);
        curl_multi_add_handle(multi_, handle_);
    }
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        curl_multi_remove_handle(multi_, handle_);
        curl_easy_cleanup(handle_);
    }

    bool uses(const CURL* handle) const { return handle == handle_; }
    bool isOver() const { return finished_ || job_.wanted.expired(); }

    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
        // A status of 204 gives 2 and succeeds, while 302 gives 3 and fails. The body is passed on
        // in either case.
        Response response{.succeeded = result == CURLE_OK && status / 100 == 2, .body = std::move(reply_)};
        if (result != CURLE_OK) {
            response.error = *error_ ? error_ : curl_easy_strerror(result);
        } else if (!response.succeeded) {
            response.error = "the server answered with status " + std::to_string(status);
        }
        finished_ = true;
        job_.done(std::move(response));
    }

private:
    static std::size_t receive(char* data, std::size_t, std::size_t count, std::string* reply) {
        // Returning less than was offered makes curl fail the transfer, so an oversized reply ends
        // as an error and is not cut short.
        if (reply->size() + count > kLargestReply) return 0;
        reply->append(data, count);
        return count;
    }

    CURLM* multi_;
    CURL* handle_ = curl_easy_init();
    Job job_;
    std::string reply_;
    char error_[CURL_ERROR_SIZE] = "";
    bool finished_ = false;
};

}  // namespace

HttpWorker::HttpWorker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    // Started last, because the thread uses the multi handle at once.
    thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

// The stop is requested before the wakeup, or the thread could wake, see no request and go back to
// sleep. The handle is freed only after the join, when the transfers have left it.
HttpWorker::~HttpWorker() {
    thread_.request_stop();
    curl_multi_wakeup(multi_);
    thread_.join();
    curl_multi_cleanup(multi_);
}

void HttpWorker::add(Job job) {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(job));
    // A wakeup that comes before the poll makes that poll return at once, so a job added in
    // between does not wait out the idle time.
    curl_multi_wakeup(multi_);
}

void HttpWorker::run(const std::stop_token& stop) {
    std::list<Transfer> transfers;
    while (!stop.stop_requested()) {
        {
            const std::lock_guard lock(mutex_);
            for (Job& job : std::exchange(waiting_, {})) transfers.emplace_back(multi_, std::move(job));
        }
        int count = 0;
        curl_multi_perform(multi_, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
            for (Transfer& transfer : transfers) {
                if (transfer.uses(message->easy_handle)) transfer.finish(message->data.result);
            }
        }
        // Removal waits until the messages are read, since a message does not survive the removal
        // of its handle.
        transfers.remove_if([](const Transfer& transfer) { return transfer.isOver(); });
        curl_multi_poll(multi_, nullptr, 0, transfers.empty() ? kIdlePollMillis : kBusyPollMillis, nullptr);
    }
}

}  // namespace engine::http

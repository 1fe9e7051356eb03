/*
 * Keeps a Unix clock that ticks once a second and is corrected by periodic requests to the server.
 * Each request schedules the next one whether or not a reply comes, so a failure needs no handling
 * of its own. A valid reply may correct the clock, and its time is passed on to the user record.
 */
#include "shell/services/TimeManager.h"

#include <rapidjson/document.h>

#include <chrono>
#include <climits>
#include <ctime>
#include <utility>

#include "db/records/DBUser.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "shell/services/ServerProtocol.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr float kRetrySeconds = 5;
constexpr float kRefreshSeconds = 120;
constexpr int kToleratedDrift = 2;

}  // namespace

bool TimeManager::init() {
    HttpPost();
    clock_ = scheduler().every(1, [this](float dt) { updateTime(dt); });
    return true;
}

void TimeManager::updateTime(float) {
    // Stops at INT_MAX, since a further increment would overflow.
    if (haveServerTime && serverTime < INT_MAX) ++serverTime;
}

void TimeManager::HttpPost() {
    // A slow server's reply may still come after the retry has gone out.
    earlierRequest_ = std::move(request_);
    request_ = http::post({.path = server::kTimePath, .tag = "get time"},
                          [this](const http::Response& response) { onHttpRequestCompleted(response); });
    // The delay is chosen at sending, before the reply is in. If the first request is answered
    // after 1 second, the second still goes out at 5 seconds and the third at 125.
    nextRequest_ = scheduler().after(haveServerTime ? kRefreshSeconds : kRetrySeconds, [this] { HttpPost(); });
}

void TimeManager::onHttpRequestCompleted(const http::Response& response) {
    rapidjson::Document reply;
    // IsInt also turns away numbers beyond 32 bits, and passing it proves that the member exists
    // for the lookup below.
    if (!server::readReply(response, reply) || !server::member(reply, "time").IsInt()) return;
    const int time = reply["time"].GetInt();
    if (time > 0) {
        haveServerTime = true;  // first, since the daily reset asks for the time
        setServerTime(time);
    }
    logInfo("server_time is : %d", time);
}

void TimeManager::setServerTime(int time) {
    // A clock at 1000 stays for a reply of 1002 but jumps for 1003, so small delays don't make it
    // jitter. The subtraction is 64-bit to avoid overflow.
    if (std::abs(std::int64_t{serverTime} - time) > kToleratedDrift) {
        serverTime = time;
        logInfo("setServerTime is : %d", time);
    }
    DBUser::sharedInstance()->setServerTime(time);
}

void TimeManager::getSysTime(SysTime_t& time) const {
    const std::time_t seconds = serverTime;
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto narrow = [](int value) { return static_cast<std::int16_t>(value); };
    // The C library counts years from 1900 and months from 0.
    time = {narrow(local.tm_year + 1900), narrow(local.tm_mon + 1), narrow(local.tm_mday),
            narrow(local.tm_hour),        narrow(local.tm_min),     narrow(local.tm_sec)};
}

int TimeManager::getDaysInMonth(int year, int month) {
    const auto lastDay = std::chrono::year(year) / month / std::chrono::last;
    // February 2024 gives 29; month 13 is no valid date and gives 0.
    return lastDay.ok() ? static_cast<int>(static_cast<unsigned>(lastDay.day())) : 0;
}

}  // namespace pelmora

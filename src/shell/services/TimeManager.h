// The server's clock, asked for now and then and counted up in between. It drives the player's daily reset.
#pragma once

#include <cstdint>

#include "config/Singleton.h"
#include "engine/platform/Http.h"

namespace pelmora {

// In the device's time zone; the month counts from 1.
struct SysTime_t {
    std::int16_t year = 0;
    std::int16_t month = 0;
    std::int16_t day = 0;
    std::int16_t hour = 0;
    std::int16_t minute = 0;
    std::int16_t second = 0;
};

class TimeManager : public SharedInstance<TimeManager> {
public:
    virtual ~TimeManager() = default;
    virtual bool init();

    bool isGetServerTime() const { return haveServerTime; }
    int getServerTime() const { return serverTime; }
    void setServerTime(int time);
    void getSysTime(SysTime_t& time) const;
    static int getDaysInMonth(int year, int month);

    int serverTime = 0;  // Unix seconds
    bool haveServerTime = false;
    bool giftOffersOn = true;  // whether gift bags may offer themselves

private:
    void updateTime(float dt);
    void HttpPost();
    void onHttpRequestCompleted(const engine::http::Response& response);

    engine::Subscription clock_;
    engine::Subscription nextRequest_;
    engine::Subscription request_;
    engine::Subscription earlierRequest_;
};

}  // namespace pelmora

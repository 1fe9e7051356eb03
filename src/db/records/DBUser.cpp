/*
 * Keeps the player's single row and tells the rest of the game when it changes. Wallet changes
 * write the new amount first and then post a notice. Server time drives the calendar:
 * setServerTime compares it with the last time kept, runs the daily and monthly resets, and starts
 * the clock that counts play time. Sign-in state is lists of days, which the monthly restart
 * empties.
 */
#include "db/records/DBUser.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <utility>

#include "config/Notices.h"
#include "config/ShellLink.h"
#include "config/tables/AchievementConfig.h"
#include "config/tables/SigninConfig.h"
#include "config/tables/VipConfig.h"
#include "config/values/Arithmetic.h"
#include "db/records/DBFloorPoint.h"
#include "db/records/DBVip.h"
#include "engine/core/Notifications.h"
#include "engine/core/Scheduler.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr int kStartingEnergy = 2;

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

void addDefaults(RowData_t& row) {
    for (const char* field : {"serverID", "userName", "nickName", "signinLj", "signinDay", "tiroCourseId",
                              "tiroCourseRandomId", "giftbagId"}) {
        row.addFieldData_Str(field, "");
    }
    for (const char* field : {"gold", "crystal", "usedRMB", "usedRMBOnce"}) row.addFieldData_GInt(field, 0);
    row.addFieldData_GInt("energy", kStartingEnergy);
    for (const char* field : {"codeMask", "gameRunTime", "signinDayCur", "lastServerTime", "autoGo"}) {
        row.addFieldData_Int(field, 0);
    }
}

std::tm localDate(std::time_t time) {
    // localtime_r fills this local struct, not the static buffer that localtime shares between
    // calls. The date is in the device's time zone.
    std::tm date{};
    localtime_r(&time, &date);
    return date;
}

}  // namespace

bool DBUser::init() {
    bindRow(kTable, addDefaults);
    // Nothing has been spent at this point, so the same total stands for before and after.
    DBVip::getInstance()->refreshVip(getUsedRMB(), getUsedRMB());
    return true;
}

void DBUser::addGold(int amount) {
    // Taking 50 from 30 leaves 0, not -20.
    setMasked("gold", std::max(0, cappedSum(getGold(), amount)));
    notifications().post(notice::kGoldChanged);
}

void DBUser::addCrystal(int amount) {
    setMasked("crystal", cappedSum(getCrystal(), amount));
    notifications().post(notice::kCrystalChanged);
}

void DBUser::addEnergy(int amount) {
    setMasked("energy", cappedSum(getEnergy(), amount));
    notifications().post(notice::kEnergyChanged);
}

void DBUser::addUsedRMB(int amount) {
    // Payments of 6, 30 and 12 in one day leave 30 here.
    if (getUsedRMBOnce() < amount) setUsedRMBOnce(amount);
    // Read before the total is overwritten; both values are needed to see whether the payment
    // crossed a VIP level.
    const int before = getUsedRMB();
    const int total = cappedSum(before, amount);
    setMasked("usedRMB", total);

    const VipConfig& vip = *VipConfig::getInstance();
    if (vip.getVipLvExp(before) != vip.getVipLvExp(total)) {
        DBVip::getInstance()->refreshVip(before, total);
        notifications().post(notice::kVipLevelChanged);
        customEvents().post(notice::kVipLevelChanged);
    }
    // Runs for each payment, also when the VIP level stays the same.
    AchievementConfig::getInstance()->execute(kVipAchievements, "topup", parame_t(std::to_string(total)));
}

void DBUser::updateTime(float /*dt*/) {
    // Counts calls, not dt, so it relies on being called once a second.
    setNumber("gameRunTime", cappedSum(getRunTime(), 1));
}

int DBUser::getSigninDayLast() const {
    const auto days = getSigninDayCount();
    // The day appended last, which need not be the highest.
    return days.empty() ? -1 : days.back();
}

void DBUser::restartSigninDay() {
    row().setFieldValue_Str("signinDay", "");
    row().setFieldValue_Int("signinDayCur", 0);
    // The rewards taken are keyed by numbers of signed days, which start again from 0, so they
    // must be cleared too.
    setSigninLj("");
}

bool DBUser::isUseCanSignin() const {
    const auto now = shellLink().serverTime();
    // Without a server time nothing is offered; the device clock is no substitute.
    if (!now) return false;
    const int today = localDate(*now).tm_mday;
    const auto signedDays = std::ssize(getSigninDayCount());
    // On the 10th with 7 days signed there are still days to make up. With all 10 signed and today
    // among them, only an untaken cumulative reward that 10 days reach gives true.
    if (getSigninDayCur() != today || signedDays < today) return true;
    return std::ranges::any_of(SigninConfig::getInstance()->cumulativeRewards(), [&](const SigninLj_t& reward) {
        return signedDays >= reward.day && !isSigninLjTo(reward.day);
    });
}

void DBUser::setServerTime(int time) {
    if (time == 0) return;
    const int last = number("lastServerTime");
    const bool isFirst = last == 0;
    // An earlier time neither moves the kept one back nor starts a day or month.
    const bool isNewer = last < time;
    if (isNewer) row().setFieldValue_Int("lastServerTime", time);  // stored with the next second of play time

    const std::tm then = localDate(last);
    const std::tm now = localDate(time);
    // From 14 to 15 March only the day restarts; from 31 January to 1 February both do. The very
    // first time also runs both.
    if (isFirst || (isNewer && then.tm_mday != now.tm_mday)) startNewDay();
    // The same month of another year is another month: its days signed are not this month's.
    const bool isNewMonth = then.tm_mon != now.tm_mon || then.tm_year != now.tm_year;
    if (isFirst || (isNewer && isNewMonth)) restartSigninDay();

    // Created once and held by the member, so later calls don't add a second clock that would
    // count double.
    if (!playClock_) playClock_ = scheduler().every(1.0f, [this](float dt) { updateTime(dt); });
}

// Resets what is counted by the day; the wallet and the total spent are left alone.
void DBUser::startNewDay() {
    DBFloorPoint::sharedInstance()->setReset(1);
    notifications().post(notice::kNewDay);
    setNumber("gameRunTime", 0);
    DBVip::getInstance()->refresh();
    setUsedRMBOnce(0);
    shellLink().refreshNetwork();
    AchievementConfig::getInstance()->clearDay();
    clearCodeMask();
}

void DBUser::formatTime(int seconds, char* buffer, std::size_t size) {
    // 93784 seconds give 1 day, 2 hours, 3 minutes and 4 seconds; 3725 have no days and print as
    // "01:02:05".
    const int days = seconds / kDay;
    const int hours = seconds % kDay / kHour;
    const int minutes = seconds % kHour / kMinute;
    if (seconds == 0) {
        std::snprintf(buffer, size, "0");
    } else if (days > 0) {
        std::snprintf(buffer, size, "%d:%02d:%02d:%02d", days, hours, minutes, seconds % kMinute);
    } else {
        std::snprintf(buffer, size, "%02d:%02d:%02d", hours, minutes, seconds % kMinute);
    }
}

bool checkUserEnoughGold(unsigned amount, bool /*tips*/) {
    // Compares by value across signedness: with a plain >=, a balance of -1 would turn into a huge
    // unsigned number and pass.
    return std::cmp_greater_equal(DBUser::sharedInstance()->getGold(), amount);
}

bool checkUserEnoughCrystal(unsigned amount, bool /*tips*/) {
    return std::cmp_greater_equal(DBUser::sharedInstance()->getCrystal(), amount);
}

bool checkUserEnoughEnergy(unsigned amount, bool /*tips*/) {
    return std::cmp_greater_equal(DBUser::sharedInstance()->getEnergy(), amount);
}

}  // namespace pelmora

// The player: wallet, money spent, sign-in, course progress and gift bags taken. Server time comes in here and
// starts each new day.
#pragma once

#include "db/records/Record.h"
#include "engine/core/Subscription.h"

namespace pelmora {

class DBUser : public SingleRowRecord {
public:
    static constexpr char kTable[] = "user";
    static DBUser* sharedInstance() { return instance<DBUser>(); }
    virtual bool init();

    int getGold() const { return masked("gold"); }
    int getCrystal() const { return masked("crystal"); }
    int getEnergy() const { return masked("energy"); }
    // Gold never falls below 0.
    void addGold(int amount);
    void addCrystal(int amount);
    void addEnergy(int amount);

    // The money-spent total, which decides the VIP level, and today's largest single amount.
    int getUsedRMB() const { return masked("usedRMB"); }
    int getUsedRMBOnce() const { return masked("usedRMBOnce"); }
    void setUsedRMBOnce(int amount) { setMasked("usedRMBOnce", amount); }
    void addUsedRMB(int amount);

    // Seconds played today.
    int getRunTime() const { return number("gameRunTime"); }
    void updateTime(float dt);

    // The automatic-battle switch.
    bool isAutoGo() const { return number("autoGo") == 1; }
    void setAutoGo(bool on) { setNumber("autoGo", on ? 1 : 0); }

    // How far the newbie course has come.
    std::string getTiroId() const { return text("tiroCourseId"); }
    void setTiroId(std::string_view progress) { setText("tiroCourseId", progress); }

    bool isGetGiftbag(int id) const { return listHas({"giftbagId"}, id); }
    void setGiftbagGet(int id) { append({"giftbagId"}, id, kAtOnce); }

    // The cumulative sign-in rewards taken, by their day counts.
    std::string getSigninLj() const { return text("signinLj"); }
    void setSigninLj(std::string_view taken) { setText("signinLj", taken); }
    void addSigninLj(int days) { append({"signinLj"}, days); }
    bool isSigninLjTo(int days) const { return listHas({"signinLj"}, days); }

    // The days of this month that are signed.
    std::string getSigninDay() const { return text("signinDay"); }
    std::vector<int> getSigninDayCount() const { return list({"signinDay"}); }
    void addSigninDay(int day) { append({"signinDay"}, day); }
    bool isSigninDayTo(int day) const { return listHas({"signinDay"}, day); }
    // -1 when there is none.
    int getSigninDayLast() const;
    // The day of the month on which the player last signed in.
    int getSigninDayCur() const { return number("signinDayCur"); }
    void setSigninDayCur(int day) { setNumber("signinDayCur", day); }
    void restartSigninDay();
    // Whether the sign-in screen has anything to offer.
    bool isUseCanSignin() const;

    void clearCodeMask() { setNumber("codeMask", 0); }
    // Unix seconds. Runs the daily reset on a new day, and restarts the sign-in in a new month.
    void setServerTime(int time);

    // "1:02:03:04", without the days when there are none; no time at all is "0".
    static void formatTime(int seconds, char* buffer, std::size_t size);

private:
    void startNewDay();

    engine::Subscription playClock_;
};

bool checkUserEnoughGold(unsigned amount, bool tips = false);
bool checkUserEnoughCrystal(unsigned amount, bool tips = false);
bool checkUserEnoughEnergy(unsigned amount, bool tips = false);

}  // namespace pelmora

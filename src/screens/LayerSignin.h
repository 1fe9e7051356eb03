// The monthly sign-in calendar: one free day each day, missed days for a price, and rewards for the days signed. Every
// sign-in takes the first unsigned day.
#pragma once

#include "config/tables/SigninConfig.h"
#include "shell/UIBase.h"

namespace pelmora {

class ItemIcon;

class LayerSignin : public UIBase {
public:
    static engine::Ref<LayerSignin> create() { return engine::make<LayerSignin>(); }

    LayerSignin();
    bool init() override;
    void buttonClick(engine::Button& sender, engine::TouchEvent event) override;
    void closeBtnClick() override;
    // 1 says that it came up by itself.
    void openLayer(int param) override { openedBy_ = param; }

private:
    struct Day {
        const SigninDay_t* reward = nullptr;
        engine::Node* cell = nullptr;
        ItemIcon* icon = nullptr;
    };

    void fillCumulativeList();
    void fillCalendar(int days);
    void addDay(engine::Node& calendar, const SigninDay_t& reward, engine::Vec2 position);
    void offerFreeDay();
    const Day* firstUnsignedDay() const;

    // Whether the calendar was out of date, and has made way for a new one.
    bool turnedOver();
    bool canSign(const Day& day, bool fillIn) const;
    void callback_itemClick(const Day& day, bool fillIn);
    void fillInMissedDay();
    void signin(engine::Button& button);

    void showSignedCount();
    void updateSignedSupplement();
    void updateSigninLj();

    std::vector<Day> days_;
    const Day* freeDay_ = nullptr;  // while today's free sign-in is open
    int today_ = 0;
    int marker_ = -1;  // the day that is free, or else the last one signed
    int openedBy_ = 0;
};

}  // namespace pelmora

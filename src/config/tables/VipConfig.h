// The VIP levels with their perks, and the offers and rewards of the VIP centre.
#pragma once

#include <string>
#include <vector>

#include "config/Singleton.h"
#include "config/tables/TopupBase.h"
#include "config/values/ItemMap.h"

namespace pelmora {

struct Vip_t {
    int lv = 0;
    int exp = 1000000;  // the money-spent total from which it holds
    std::string desc;
    ItemMap item;                      // its gift, claimed once
    int energy = 0;                    // added each day
    std::vector<int> bonusPDay;        // daily tries; indexed by practice mode - 1
    std::vector<int> bonusCheckpoint;  // automatic battle, unused, gold percent, experience percent

    // 0 for a mode that it does not list.
    int practiceTries(int mode) const;
};

struct Topup_t : TopupBase_t {
    int id = 0;
    int yuan = 0;  // the number on its button
    bool first = false;
    std::string icon;
    std::string title;
    std::string desc;
};

struct Oncebag_t {
    int id = 0;
    int yuan = 0;   // the threshold from which it can be claimed
    int count = 0;  // claims allowed
    ItemMap item;
};

using Cumulativebag_t = Oncebag_t;

struct Onlinetime_t {
    int id = 0;
    int time = 0;  // minutes of play today
    ItemMap item;
};

class VipConfig : public GetInstance<VipConfig> {
public:
    virtual ~VipConfig() = default;
    virtual bool init();

    // Index i is VIP level i.
    const std::vector<Vip_t>& levels() const { return levels_; }
    const std::vector<Topup_t>& topups() const { return topups_; }
    const std::vector<Oncebag_t>& oncebags() const { return oncebags_; }
    const std::vector<Cumulativebag_t>& cumulativebags() const { return cumulativebags_; }
    const std::vector<Onlinetime_t>& onlinetimes() const { return onlinetimes_; }
    const ItemMap& energyReward() const { return energyReward_; }

    // The level that a money-spent total reaches, or null.
    const Vip_t* getVipLvExp(int total) const;
    // The level on a page of the VIP centre, where page 0 shows level 1.
    const Vip_t* getVipLv(int index) const;
    // Null gives the first level, and the last gives null.
    const Vip_t* getVipLvNext(const Vip_t* level) const;
    int getMaxVipLevel() const { return static_cast<int>(levels_.size()) - 1; }

    // The player's level, and its perks.
    const Vip_t* getVipCur() const;
    bool isOpenAuto() const;
    int getBonusGoldPercent() const;
    int getBonusExpPercent() const;
    int getPracticeDayGoNum(int mode) const;

    // Takes the offer's whole price, or nothing. Handing over the contents is left to `callback`.
    bool buyOrder(const TopupBase_t* offer, int amount, const OrderCallback& callback) const;
    // Reports a shop purchase to analytics when it cost crystals.
    bool buyItem(const ItemMap& price, int itemId, int count) const;

private:
    void loadConfig();

    std::vector<Vip_t> levels_;
    std::vector<Topup_t> topups_;
    std::vector<Oncebag_t> oncebags_;
    std::vector<Cumulativebag_t> cumulativebags_;
    std::vector<Onlinetime_t> onlinetimes_;
    ItemMap energyReward_;
};

}  // namespace pelmora

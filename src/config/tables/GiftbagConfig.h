// The gift bags, in seven categories, and which of them each screen offers now.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/Singleton.h"
#include "config/tables/TopupBase.h"

namespace pelmora {

struct ItemConfig_t;

// Where the offer popup puts one of its buttons.
struct GiftbagButton_t {
    float scale = 0;
    float x = 0;
    float y = 0;
};

struct Giftbag_t : TopupBase_t {
    int id = 0;      // a bag of id 0 is never recorded as taken
    int byHero = 0;  // the hero whose demo battle it follows
    int hero = 0;    // the hero it unlocks
    std::string img;
    std::string payName;
    GiftbagButton_t demoBtn;
    GiftbagButton_t closeBtn;
    GiftbagButton_t buyBtn;
    int random = 100;
    bool next = false;                      // once taken, its chain is offered instead
    mutable std::size_t chainPosition = 0;  // where getGiftbag() last stopped
    std::string gift;                       // the name by which GoToConfig finds it
    std::vector<Giftbag_t> chain;

    // Whether it counts as taken.
    bool isGetbag() const;
    // The bag to offer now: this one, taken or not, unless `next` passes on to the chain. Null when that is used up.
    const Giftbag_t* getGiftbag() const;
    // Records it as taken.
    void save() const;
};

class GiftbagConfig : public GetInstance<GiftbagConfig> {
public:
    virtual ~GiftbagConfig() = default;
    virtual bool init();

    // Each of these gives null when there is nothing to offer.
    const Giftbag_t* getGiftbag_demo(int heroId) const;
    const Giftbag_t* getGiftbag_byRole(int heroId) const;
    const Giftbag_t* getGiftbag_byItem(const ItemConfig_t* item) const;
    const Giftbag_t* getGiftbag_byGift(std::string_view gift) const;
    const Giftbag_t* getGiftbag_pointEnd() const;
    const Giftbag_t* getGiftbag_pointRandom() const;
    const Giftbag_t* getGiftbag_Equipment() const;
    std::vector<const Giftbag_t*> getGiftbag_list() const;

    // Always true; `callback` hears how it went.
    bool buyOrderGiftbag(const Giftbag_t* bag, const OrderCallback& callback) const;

    // The categories of the home screen: its two offer buttons, and what it shows on opening.
    const Giftbag_t& firstcharge() const { return firstcharge_; }
    const Giftbag_t& sc() const { return sc_; }
    const Giftbag_t& open() const { return open_; }

private:
    void loadConfig();

    Giftbag_t firstcharge_;
    Giftbag_t sc_;
    Giftbag_t open_;
    Giftbag_t demo_;
    Giftbag_t point_;
    Giftbag_t equipment_;
    Giftbag_t list_;
};

}  // namespace pelmora

// The VIP centre: the level and the way to the next, over six tabs of perks, offers and rewards to claim. Only one is
// open at once, and it is opened with a tab or 0.
#pragma once

#include "config/tables/VipConfig.h"
#include "engine/ui/PageView.h"
#include "shell/UIBase.h"

namespace pelmora {

class LayerShopVip : public UIBase {
public:
    enum Tab { kLevels = 1001, kTopUp, kOnceBags, kCumulativeBags, kOnlineTime, kEnergy };

    static inline LayerShopVip* s_instance = nullptr;
    static engine::Ref<LayerShopVip> create() { return s_instance ? nullptr : engine::make<LayerShopVip>(); }
    // Whether anything can be claimed. Marks the tabs of the open centre as well.
    static bool checkRedDot();
    static bool checkRedDotOnlineRewards();

    LayerShopVip();
    ~LayerShopVip() override;
    bool init() override;
    void update(float dt) override;
    void buttonClick(engine::Button& sender, engine::TouchEvent event) override;
    void openLayer(int tab) override;

private:
    static constexpr int kListClaimBase = 100;  // plus its tab, the tag of a claim button in a list
    static constexpr float kScrollSeconds = 0.2f;

    struct Grid {
        int columns = 1;
        int fewestRows = 1;
        const char* cellLayout = "";
    };

    void refresh();
    void setTable(int tab);
    engine::Node& page() const;

    void takeTopUp(const Topup_t& offer);
    void claimLevelGift();
    void claimFromList(const engine::Node& button);
    void claimEnergy();
    void claim(const ItemMap& reward);

    // In LayerShopVipPages.cpp.
    void showPage();
    void showLevels();
    void call_PageView();
    engine::PageView& levelPages() const;
    void showTopUps();
    void showBags(const std::vector<Oncebag_t>& bags);
    // What the page offers, or null while there is no server time.
    engine::Node* timedPart() const;
    void showOnlineRewards(engine::Node& part);
    void updateTime(engine::Node& part);
    void showEnergy(engine::Node& part);
    template <class Entry, class Fill>
    void updateScrollView(engine::ScrollView& view, const std::vector<Entry>& entries, const Grid& grid, Fill fill);

    int tab_ = 0;
    int shownLevelPage_ = 0;
    engine::ScrollView* cumulativeList_ = nullptr;  // while its tab shows
};

}  // namespace pelmora

// What the equipment shop and the props shop have in common: tabs of categories over a row of offers.
#pragma once

#include "config/tables/ShopCategory.h"
#include "engine/ui/ListView.h"
#include "screens/widgets/ScrollArrows.h"
#include "shell/UIBase.h"

namespace pelmora {

class ShopPanel : public UIBase {
public:
    ShopPanel(int panelId, std::string layoutPath, const char* tabEvent);
    ~ShopPanel() override;

    bool init() override;
    void update(float) override { arrows_.update(); }
    void buttonClick(engine::Button& sender, engine::TouchEvent event) override;
    // Shows a category's offers and selects its tab.
    virtual void setTable(const ShopItemConfig_t& category);

protected:
    // Makes the tabs and shows the first.
    void setCategories(const std::vector<ShopItemConfig_t>& categories);
    const ShopItemConfig_t* category() const { return category_; }

    virtual bool lists(const ShopItem_t&) const { return true; }
    virtual void buy(const ShopItem_t& offer) = 0;
    static void buyAtOnce(const ShopItem_t& offer, std::string_view achievementTrigger);
    // The player's means have changed.
    virtual void refresh();

private:
    void callback_btnTable(const engine::Node& tab);
    void showSelectedTab();
    void centreShortRow();
    engine::Node& rowAt(std::size_t index);

    const char* tabEvent_;
    const ShopItemConfig_t* category_ = nullptr;
    engine::ListView* tabs_ = nullptr;
    engine::ListView* rows_ = nullptr;
    ScrollArrows arrows_;
};

}  // namespace pelmora

// The home screen: the deployed heroes, the status bars, a button for each panel and the column of offers.
#pragma once

#include "engine/scene/Sprite.h"
#include "shell/UIBase.h"
#include "shell/widgets/ChangeTextNode.h"

namespace pelmora {

struct CopyCheckPoint_t;
class PersonStandyNode;

class MainScene : public UIBase {
public:
    static inline MainScene* s_pInstance = nullptr;
    static inline bool s_bFirstIn = true;         // the run's sign-in or opening offer is still to come
    static inline bool s_bFirstOpenGift = false;  // it is to be the offer

    // Takes the stage of the battle just left, if any.
    static engine::Ref<MainScene> create(const CopyCheckPoint_t* from) { return engine::make<MainScene>(from); }
    explicit MainScene(const CopyCheckPoint_t* from);
    ~MainScene() override;
    bool init() override;

    void buttonClick(engine::Button& sender, engine::TouchEvent event) override;
    void onTouchEnded(const engine::Touch& touch) override;
    engine::Node* getNodeByName(const std::string& name) override;

    // A node's red dot, made when missing, and its removal.
    static engine::Sprite* createAni(engine::Node& node, bool unused = true, engine::Vec2 offset = {},
                                     float unusedScale = 1);
    static void releaseAni(engine::Node& node);

    void refreshRedDot();
    void refreshNetwork();
    void refreshZl();         // the total power
    void ChangeRoleSelect();  // the figures of the deployed heroes

    void setSigninVisible(bool visible) { setOfferVisible("qiandao", visible); }
    void setOnlineRewardsVisible(bool visible) { setOfferVisible("zaixian", visible); }
    void setShouChongVisible(bool visible) { setOfferVisible("shouchong", visible); }  // the top-up offer
    void setFirstChargeVisible(bool visible) { setOfferVisible("firstcharge", visible); }

    // Where the flying icon of an item lands, in window points.
    engine::Vec2 getMoveItemPos(int itemId) const;
    // Opens the stage map on a stage, unless it is open.
    void openLayerPoint(const CopyCheckPoint_t* stage);

protected:
    void onEnter() override;

private:
    void placeHeroes();
    void setUpStatusBars();
    ChangeTextNode& setUpCounter(const char* nodeName, int balance);
    // Each rolls its counter to the new balance and passes the change on to the panels that show that currency.
    void DBUserChangedGold();
    void DBUserChangedCrystal();
    void DBUserChangedEnergy();
    void setUpOffers();
    void sizeBagGrid() const;
    void markLockedPanels();
    void greetPlayer();
    void openPendingPanel() const;

    void refreshVip();
    void BuyGift();
    void setOfferVisible(const char* name, bool visible);
    void updateShowBtn();
    bool offerClicked(int tag);

    // The expanding menu.
    void startAction();
    void stopAction();
    engine::Node& menuBar() const;
    engine::Node& menu() const;

    std::vector<engine::Button*> panelButtons() const;

    engine::Ref<engine::Node> leftBar_;  // both hang under the panel root, above the panels
    engine::Ref<engine::Node> rightBar_;
    ChangeTextNode* goldRoller_ = nullptr;
    ChangeTextNode* crystalRoller_ = nullptr;
    ChangeTextNode* energyRoller_ = nullptr;
    PersonStandyNode* firstFigure_ = nullptr;
    PersonStandyNode* secondFigure_ = nullptr;
    engine::Subscription menuListener_;
    bool menuOpen_ = false;
    [[maybe_unused]] const CopyCheckPoint_t* returnRecord_;
};

}  // namespace pelmora

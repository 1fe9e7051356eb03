// What the screens about one hero at a time have in common: the hero list, the hero's block and the shared bag grid.
#pragma once

#include "db/records/DBRole.h"
#include "screens/widgets/HeroBlock.h"
#include "screens/widgets/HeroList.h"
#include "shell/UIBase.h"

namespace pelmora {

class UIPackage;
enum class kItemType;

class HeroPanel : public UIBase {
public:
    using UIBase::UIBase;
    ~HeroPanel() override;

    bool init() override;
    // Answers the hero buttons and the hero's description button.
    void buttonClick(engine::Button& sender, engine::TouchEvent event) override;
    // A button, or else a cell of the bag grid by its item id or its name.
    engine::Node* getNodeByName(const std::string& name) override;

protected:
    // The owned heroes that pass a test.
    static std::set<int> ownedHeroesWhere(const std::function<bool(const Row& hero)>& test);
    // An opening argument is tab x 10 + hero, where 0 leaves either as it is.
    void takeHeroFrom(int param);
    static int tabFrom(int param, int fallback);

    // The player picked another hero.
    virtual void heroChanged() = 0;
    Row heroRow() const { return DBRole::sharedInstance()->getRowDataByID(hero_); }
    // Brings the home screen's ability score, and the weapons its figures hold, up to date.
    static void refreshHome();
    void showSelectedTab(int tab);
    static std::optional<int> tabOf(const engine::Node& button);

    // Moves the bag grid into the layout. Without `click`, a tap on a cell opens the item's popup.
    void borrowGrid(int holderTag, HeroBlock::IconClick click);
    static UIPackage& grid();
    // Fills the grid anew.
    virtual void refillGrid() {}
    // The bag changed: refills the grid shortly if the hero's bag lists that item under `kind`, once however many
    // notices come meanwhile.
    void DBItemItemViewRefresh(int itemId, kItemType kind);
    void update(float dt) override;

    int hero_ = kFirstHero;
    HeroList heroList_;
    HeroBlock block_;

private:
    engine::Node* gridHolder_ = nullptr;
    HeroBlock::IconClick gridClick_;
};

}  // namespace pelmora

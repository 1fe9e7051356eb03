// The column of hero buttons at the side of a screen.
#pragma once

#include <set>
#include <vector>

namespace engine {
class Button;
class ScrollView;
}  // namespace engine

namespace pelmora {

class SelectRoleBtn;
class UIBase;

class HeroList {
public:
    // Adds a button for every hero. The panel registers them afterwards, as it does any rows added later.
    void fill(engine::ScrollView& view);
    void select(int heroId) const;
    void showRedDots(const std::set<int>& heroIds) const;

    // The hero that a released button chooses, or 0: it is no hero button, or its hero is not owned yet, in which
    // case the panel gives way to the hero shop.
    static int chosenBy(engine::Button& sender, UIBase& panel);

private:
    std::vector<SelectRoleBtn*> buttons_;
};

}  // namespace pelmora

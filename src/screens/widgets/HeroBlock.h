// The part of a screen that presents one hero: figure, name, level, experience, ability score and worn equipment.
#pragma once

#include <functional>
#include <map>

namespace engine {
class Node;
}

namespace pelmora {

class ChangeTextNode;
class ItemIcon;
class PersonStandyNode;

class HeroBlock {
public:
    using IconClick = std::function<void(ItemIcon&)>;

    // `node` is the layout's "RoleAttrNode".
    void bind(engine::Node& node);

    // All but the ability score and the equipment.
    void showHero(int heroId);
    void showExp(int heroId);
    void showAbility(int heroId);
    // The first time, the score appears at once.
    void rollAbility(int heroId);
    // Without `click`, a tap on a piece opens its popup.
    void showWorn(int heroId, const IconClick& click = {});

    // By slot.
    const std::map<int, ItemIcon*>& wornIcons() const { return worn_; }
    ItemIcon* firstWornIcon() const { return worn_.empty() ? nullptr : worn_.begin()->second; }

private:
    engine::Node* node_ = nullptr;
    PersonStandyNode* figure_ = nullptr;
    ChangeTextNode* roller_ = nullptr;
    std::map<int, ItemIcon*> worn_;
};

}  // namespace pelmora

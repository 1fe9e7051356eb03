// A hero or monster standing on a turning circle, with its feet at the node's position.
#pragma once

#include "engine/ui/Layout.h"

namespace pelmora {

struct MonsterConfig_t;

class PersonStandyNode : public engine::Node {
public:
    static engine::Ref<PersonStandyNode> create() { return engine::make<PersonStandyNode>(); }
    bool init() override;

    void setPersonID(int personId);
    void setHeroID(int heroId);
    void setMonsterID(int monsterId);
    // Puts the weapon that the hero wears in its hand.
    void setHeroParts(int heroId);

private:
    void showUnit(const MonsterConfig_t* unit);
    void replaceLayer(engine::Ref<engine::Layout>& layer, const std::string& path, int z);

    int personId_ = 0;
    engine::Ref<engine::Layout> body_;
    engine::Ref<engine::Layout> parts_;
    std::string partsPath_;
};

}  // namespace pelmora

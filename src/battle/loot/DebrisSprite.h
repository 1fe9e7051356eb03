// A shard that flies up, bounces and fades.
#pragma once

#include "battle/world/UnitNode.h"

namespace engine {
class Sprite;
}

namespace pelmora {

class DebrisSprite : public UnitNode {
public:
    bool init() override;
    void setSprite(const std::string& frameName, BattleSceneBase* battle);
    void update(float dt) override;

    void setRemoveSelf() { removed_ = true; }
    bool isRemoved() const { return removed_; }

private:
    engine::Sprite* picture_ = nullptr;
    bool fading_ = false;
    bool removed_ = false;
};

}  // namespace pelmora

// A floating damage number.
#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Digits;
}

namespace pelmora {

class HitNumLabel : public engine::Node {
public:
    bool init() override;
    // `value` is the change of health, so below 0. `finished` runs when the number has had its time.
    void showLabel(engine::Vec2 position, int value, bool crit, std::function<void()> finished);

private:
    engine::Digits* digits_ = nullptr;
    Node* critSign_ = nullptr;
    Node* minusSign_ = nullptr;
};

}  // namespace pelmora

// The tower: the floor that comes next, the way in, and the reset that leads back to the first floor.
#pragma once

#include "shell/UIBase.h"

namespace pelmora {

class PersonStandyNode;
struct CopyCheckPoint_t;
struct FloorWave_t;

class LayerFloorPoint : public UIBase {
public:
    static engine::Ref<LayerFloorPoint> create() { return engine::make<LayerFloorPoint>(); }

    LayerFloorPoint();
    bool init() override;
    void buttonClick(engine::Button& sender, engine::TouchEvent event) override;
    // Fills the whole panel anew.
    void openLayer(int unused) override;

private:
    void showResetPrice();
    void showFloor();
    void roleLockRefresh();
    void resetTower();
    void confirmPaidReset();
    void returnToFirstFloor();

    const CopyCheckPoint_t* stage_ = nullptr;
    const FloorWave_t* floor_ = nullptr;
    PersonStandyNode* boss_ = nullptr;
};

}  // namespace pelmora

// How far the player has climbed the tower.
#pragma once

#include "db/records/Record.h"

namespace pelmora {

class DBFloorPoint : public SingleRowRecord {
public:
    static constexpr char kTable[] = "floorPoint";
    static DBFloorPoint* sharedInstance() { return instance<DBFloorPoint>(); }
    virtual bool init();

    int getNowFloor() const { return masked("nowfloor"); }
    void setNowFloor(int floor);
    // The highest floor reached, but no higher than the tower is.
    int getMaxFloor() const;

    // Free resets left today.
    int getReset() const { return number("reset"); }
    void setReset(int left) { setNumber("reset", left); }
};

}  // namespace pelmora

/*
 * Keeps the present and the highest floor of the tower in one row, with one free reset in a new
 * row.
 */
#include "db/records/DBFloorPoint.h"

#include <algorithm>

#include "config/tables/FloorPointConfig.h"

namespace pelmora {

bool DBFloorPoint::init() {
    bindRow(kTable, [](RowData_t& row) {
        row.addFieldData_GInt("maxfloor", 0);
        row.addFieldData_GInt("nowfloor", 0);
        row.addFieldData_Int("reset", 1);
    });
    return true;
}

void DBFloorPoint::setNowFloor(int floor) {
    // Climbing to 7 from a highest floor of 5 raises both; going back to 3 leaves the highest at
    // 7.
    if (floor > masked("maxfloor")) row().setFieldValue_GInt("maxfloor", floor);
    setMasked("nowfloor", floor);
}

int DBFloorPoint::getMaxFloor() const {
    // Only the answer is limited; the saved floor stays.
    return std::min(masked("maxfloor"), FloorPointConfig::sharedInstance()->floorCount());
}

}  // namespace pelmora

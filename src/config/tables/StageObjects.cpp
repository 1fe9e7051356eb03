#include "config/tables/StageObjects.h"

#include <algorithm>

#include "config/DataFile.h"
#include "config/values/ToolUtil.h"

namespace pelmora {
using namespace engine;

WaveBornLib readWaveBornLib(const XmlElement& element) {
    WaveBornLib group;
    element.read("libID", group.libID);
    readWith(element, "bornPos", group.bornPos, ToolUtil::StringToVec2);
    element.read("flipX", group.flipX);
    // A slip in the table must not use up the memory.
    constexpr int kLargestGroup = 500;
    group.bornCount = std::clamp(element.get<int>("bornCount"), 0, kLargestGroup);
    element.read("dropLib", group.dropLib);
    return group;
}

Obstacles_t readObstacles(const XmlElement& element) {
    Obstacles_t obstacle;
    element.read("ID", obstacle.ID);
    element.read("type", obstacle.type);
    readWith(element, "rect", obstacle.rect, ToolUtil::StringToRect);
    readWith(element, "monsterType", obstacle.monsterType, ToolUtil::StringToIntVec);
    if (element.has("rect")) obstacle.start = obstacle.rect.origin();
    readWith(element, "endPos", obstacle.endPos, ToolUtil::StringToVec2);
    readWith(element, "speed", obstacle.speed, ToolUtil::StringToVec2);
    element.read("imagePath", obstacle.imagePath);
    readWith(element, "scale", obstacle.scale, ToolUtil::StringToVec2);
    return obstacle;
}

}  // namespace pelmora

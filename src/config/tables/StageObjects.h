// What checkpoints, maps and map objects place on a stage.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Xml.h"

namespace pelmora {

// A group of monsters or traps.
struct WaveBornLib {
    int libID = 0;  // the library in BornMonsterConfig that they are drawn from
    engine::Vec2 bornPos{0, 0};
    int flipX = 0;
    int bornCount = 0;
    int dropLib = 0;  // in DropConfig
};

struct Obstacles_t {
    int ID = 0;
    int type = 0;  // its shape; 0 is a solid box
    engine::Rect rect{0, 0, 1136, 150};
    std::vector<int> monsterType;  // the kinds of fighter that pass through it
    engine::Vec2 start{0, 0};      // a moving obstacle goes between this and `endPos`
    engine::Vec2 endPos{0, 0};
    engine::Vec2 speed{0, 0};
    std::string imagePath;
    engine::Vec2 scale{1, 1};
};

WaveBornLib readWaveBornLib(const engine::XmlElement& element);
Obstacles_t readObstacles(const engine::XmlElement& element);

}  // namespace pelmora

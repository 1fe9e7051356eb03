// The battle content of each stage: its map and its waves of monsters.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/Singleton.h"
#include "config/tables/StageObjects.h"
#include "engine/core/Geometry.h"

namespace pelmora {

struct Wave_t {
    int ID = 0;              // waves run from 1 up to the first missing number
    engine::Rect startRect;  // the hero enters it to release the wave
    int showDoor = 0;
    engine::Rect waveRect;  // the map is held to it while the wave runs
    std::string music;
    int battleTalk = 0;  // in BattleTalkConfig; 0 for none
    std::vector<WaveBornLib> groups;
};

// An item that lies on the map from the start.
struct DropItem_t {
    int itemID = 0;
    int count = 0;
    engine::Vec2 pos{0, 0};
};

struct Checkpoint_t {
    int ID = 0;
    int mapID = 0;
    int mapObjectID = 0;
    std::string music;
    std::map<int, Wave_t> waves;
    std::vector<DropItem_t> placedItems;
};

class CheckpointConfig : public SharedInstance<CheckpointConfig> {
public:
    virtual ~CheckpointConfig() = default;
    virtual bool init();

    const Checkpoint_t* getCheckpointConfig(int id) const;
    const std::map<int, Checkpoint_t>& checkpoints() const { return checkpoints_; }

private:
    void LoadConfig();

    std::map<int, Checkpoint_t> checkpoints_;
};

}  // namespace pelmora

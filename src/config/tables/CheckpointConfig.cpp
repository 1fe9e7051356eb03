/*
 * Loads the stages from XML, each with its map, its waves and the items placed on it. Reading goes
 * from the outside in: a stage reads its waves, and a wave reads its groups of monsters. init
 * fills the table once; battles then find their stage by id and treat it as read-only.
 */
#include "config/tables/CheckpointConfig.h"

#include "config/DataFile.h"
#include "config/values/ToolUtil.h"

namespace pelmora {
using namespace engine;

namespace {

Wave_t readWave(const XmlElement& element) {
    Wave_t wave;
    element.read("ID", wave.ID);
    readWith(element, "startRect", wave.startRect, ToolUtil::StringToRect);
    element.read("showDoor", wave.showDoor);
    readWith(element, "waveRect", wave.waveRect, ToolUtil::StringToRect);
    element.read("music", wave.music);
    element.read("battleTalk", wave.battleTalk);
    // Null stands where the other lists pass a tag name, so the groups are not tied to one tag
    // here.
    readList(element, nullptr, wave.groups, readWaveBornLib);
    return wave;
}

DropItem_t readDropItem(const XmlElement& element) {
    DropItem_t item;
    element.read("itemID", item.itemID);
    element.read("count", item.count);
    readWith(element, "pos", item.pos, ToolUtil::StringToVec2);
    return item;
}

Checkpoint_t readCheckpoint(const XmlElement& element) {
    Checkpoint_t checkpoint;
    element.read("ID", checkpoint.ID);
    element.read("mapID", checkpoint.mapID);
    element.read("mapObjectID", checkpoint.mapObjectID);
    element.read("music", checkpoint.music);
    // Keying by ID puts the waves in numeric order however the data lists them. A gap ends the
    // run: with 1, 2 and 4, the fourth is not reached.
    readKeyed(element, "Wave", "ID", checkpoint.waves, readWave);
    // The tag must match the data letter for letter, so it can be changed only together with the
    // data.
    readList(element, "DorpItem", checkpoint.placedItems, readDropItem);
    return checkpoint;
}

}  // namespace

bool CheckpointConfig::init() {
    LoadConfig();
    return true;
}

void CheckpointConfig::LoadConfig() {
    const auto file = readDataFile("config/CheckpointConfig.xml");
    readKeyed(file.root(), "CheckPoint", "ID", checkpoints_, readCheckpoint);
}

const Checkpoint_t* CheckpointConfig::getCheckpointConfig(int id) const {
    return findRecord(checkpoints_, id);
}

}  // namespace pelmora

/*
 * Loads dialogues from XML, each a list of lines under one id, and looks them up by that id. init
 * fills the table before the first lookup.
 */
#include "config/tables/BattleTalkConfig.h"

#include "config/DataFile.h"

namespace pelmora {
using namespace engine;

namespace {

TalkString_t readTalkString(const XmlElement& element) {
    TalkString_t line;
    element.read("image", line.image);
    element.read("imagePos", line.imagePos);
    // This is a word key and not the text itself, so the table stays the same for every language.
    element.read("str", line.str);
    return line;
}

BattleTalk_t readBattleTalk(const XmlElement& element) {
    BattleTalk_t talk;
    element.read("ID", talk.ID);
    // A dialogue may hold any number of lines, none included.
    readList(element, "TalkString", talk.lines, readTalkString);
    return talk;
}

}  // namespace

bool BattleTalkConfig::init() {
    LoadConfig();
    return true;
}

void BattleTalkConfig::LoadConfig() {
    const auto file = readDataFile("config/BattleTalkConfig.xml");
    readKeyed(file.root(), "BattleTalk", "ID", talks_, readBattleTalk);
}

const BattleTalk_t* BattleTalkConfig::getBattleTalk(int id) const {
    return findRecord(talks_, id);
}

}  // namespace pelmora

/*
 * Reads the arena's data from one file when init runs: a single settings record, a list of rank
 * titles and a list of rank gifts. The load stores them in the members that the getters in the
 * header hand out.
 */
#include "config/tables/PKConfig.h"

#include "config/DataFile.h"
#include "config/values/ToolUtil.h"

namespace pelmora {
using namespace engine;

namespace {

ArenaConfig_t readArenaConfig(const XmlElement& element) {
    ArenaConfig_t arena;
    element.read("battleNum", arena.battleNum);
    element.read("addBattleNum", arena.addBattleNum);
    element.read("ruleDesc", arena.ruleDesc);
    // The two numbers are held as the x and y of a Vec2.
    readWith(element, "battleResults", arena.battleResults, ToolUtil::StringToVec2);
    element.read("serverCloseStart", arena.serverCloseStart);
    element.read("serverCloseEnd", arena.serverCloseEnd);
    element.read("addBattleNumNeedItem", arena.addBattleNumNeedItem);
    element.read("refreshNeedItem", arena.refreshNeedItem);
    element.read("changeNickNameNeedItem", arena.changeNickNameNeedItem);
    return arena;
}

RankTitle_t readRankTitle(const XmlElement& element) {
    RankTitle_t title;
    element.read("type", title.type);
    element.read("index", title.index);
    element.read("rankStart", title.rankStart);
    element.read("rankEnd", title.rankEnd);
    element.read("titlePath", title.titlePath);
    element.read("titleName", title.titleName);
    return title;
}

RankArenaGift_t readRankArenaGift(const XmlElement& element) {
    RankArenaGift_t gift;
    element.read("rankStart", gift.rankStart);
    element.read("rankEnd", gift.rankEnd);
    element.read("giftName", gift.giftName);
    element.read("giftItem", gift.giftItem);
    return gift;
}

}  // namespace

bool PKConfig::init() {
    LoadConfig();
    return true;
}

void PKConfig::LoadConfig() {
    const auto file = readDataFile("config/PKConfig.xml");
    // There is one settings record, and each ArenaConfig element replaces it whole, so the last
    // one counts and nothing is merged from those before. With no such element the defaults stand,
    // among them 10 battles.
    for (const auto& arena : file.root().children("ArenaConfig")) arena_ = readArenaConfig(arena);
    readList(file.root(), "RankTitle", titles_, readRankTitle);
    readList(file.root(), "RankArenaGift", gifts_, readRankArenaGift);
}

}  // namespace pelmora

/*
 * Loads the practice modes and the gold rain's settings, and works out what play needs from them:
 * the reward for a score, the fall speed at a given second and the items of one fall. Score
 * rewards stay as text and are taken apart at each call.
 */
#include "config/tables/PracticeDayConfig.h"

#include "config/DataFile.h"
#include "config/WeightedDraw.h"
#include "config/values/ToolUtil.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"

namespace pelmora {
using namespace engine;

namespace {

PracticeDay_t readPracticeDay(const XmlElement& element) {
    PracticeDay_t mode;
    element.read("ID", mode.ID);
    element.read("CopyCheckPoint", mode.CopyCheckPoint);
    element.read("ratio", mode.ratio);
    element.read("endMonsterID", mode.endMonsterID);
    element.read("name", mode.name);
    element.read("icon", mode.icon);
    element.read("desc", mode.desc);
    element.read("drop", mode.drop);
    element.read("needItem", mode.needItem);
    readWith(element, "endItem", mode.endItem, ToolUtil::SplitBarList);
    return mode;
}

dropList_t readDropList(const XmlElement& element) {
    dropList_t drop;
    element.read("itemID", drop.itemID);
    element.read("weight", drop.weight);
    element.read("score", drop.score);
    element.read("scale", drop.scale);
    return drop;
}

// Adds to the caller's record instead of returning a new one, so the speed steps of a second
// CollectGold element join those of the first.
void readCollectGold(const XmlElement& element, CollectGold_t& rain) {
    element.read("dropCount", rain.dropCount);
    for (const auto& step : ToolUtil::Split(element.text("speed"), "|")) {
        const auto colon = step.find(':');
        // The first parseInt gets the whole step and counts on stopping at the colon: "10:3" gives
        // 10 and 3. Without a colon the one number serves as both.
        rain.speed.emplace_back(parseInt(step), parseInt(colon == step.npos ? step : step.substr(colon + 1)));
    }
    readList(element, "collect", rain.drops, readDropList);
}

}  // namespace

bool PracticeDayConfig::init() {
    loadConfig();
    return true;
}

void PracticeDayConfig::loadConfig() {
    const auto file = readDataFile("config/PracticeDayConfig.xml");
    readList(file.root(), "PracticeDay", days_, readPracticeDay);
    for (const auto& rain : file.root().children("CollectGold")) readCollectGold(rain, collectGold_);
}

const PracticeDay_t* PracticeDayConfig::getConfigDay(int stageId) const {
    return findFirst(days_, [&](const PracticeDay_t& mode) { return mode.CopyCheckPoint == stageId; });
}

int PracticeDay_t::getScoreReward(int score, int& m1, int& m2) const {
    const auto multiplier = [](const std::string& text) { return text.empty() ? 1 : parseInt(text); };
    for (const auto& range : endItem) {
        const auto parts = ToolUtil::Split(range, "-");
        // Both ends belong to the range. With "0-99-5-2" a score of 99 returns 5 and sets m1 to 2,
        // while 100 moves on to the next range. An entry of fewer than three parts is skipped.
        if (parts.size() < 3 || score < parseInt(parts[0]) || score > parseInt(parts[1])) continue;
        if (parts.size() > 3) m1 = multiplier(parts[3]);
        if (parts.size() > 4) m2 = multiplier(parts[4]);
        return parseInt(parts[2]);
    }
    // m1 and m2 are untouched here, so the caller must set them beforehand.
    return 0;
}

float CollectGold_t::getSpeed(int seconds) const {
    float current = 1;
    for (const auto& [from, fallSpeed] : speed) {
        // The last step reached wins, so steps must be in rising order. With 0:3 and 10:5, second
        // 4 gives 3 and second 12 gives 5.
        if (seconds >= from) current = static_cast<float>(fallSpeed);
    }
    return current;
}

void CollectGold_t::getDropItem(std::vector<dropList_t>& fall) const {
    const auto isItem = [](const dropList_t& drop) { return drop.itemID != 0; };
    // Gaps do not count towards dropCount, so a fall may append more entries than that.
    drawUntil(dropCount, drops, randomBetween, isItem, fall);
}

}  // namespace pelmora

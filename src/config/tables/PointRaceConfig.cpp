/*
 * Loads the point race's settings, its gifts by rank and the everyday gift from one file when init
 * runs. The rank gifts form a list that is searched by range; the other two are single records.
 */
#include "config/tables/PointRaceConfig.h"

#include "config/DataFile.h"

namespace pelmora {
using namespace engine;

namespace {

PointRaceGift_t readPointRaceGift(const XmlElement& element) {
    PointRaceGift_t gift;
    element.read("rankStart", gift.rankStart);
    element.read("rankEnd", gift.rankEnd);
    element.read("giftName", gift.giftName);
    element.read("giftItem", gift.giftItem);
    return gift;
}

PointRaceConfig_t readPointRaceConfig(const XmlElement& element) {
    PointRaceConfig_t settings;
    element.read("pointTotalRaceNum", settings.pointTotalRaceNum);
    element.read("addPointRaceNum", settings.addPointRaceNum);
    element.read("addPointRaceNumNeedItem", settings.addPointRaceNumNeedItem);
    return settings;
}

PREveReWardGift readPREveReWardGift(const XmlElement& element) {
    PREveReWardGift gift;
    element.read("giftName", gift.giftName);
    element.read("giftItem", gift.giftItem);
    return gift;
}

}  // namespace

bool PointRaceConfig::init() {
    LoadConfig();
    return true;
}

void PointRaceConfig::LoadConfig() {
    const auto file = readDataFile("config/PointRaceReWardConfig.xml");
    readList(file.root(), "PRReWardGift", gifts_, readPointRaceGift);
    // Settings and everyday gift are replaced whole by each element of their name, so the last one
    // stands.
    for (const auto& settings : file.root().children("PointRaceConfig")) settings_ = readPointRaceConfig(settings);
    for (const auto& gift : file.root().children("PREveReWardGift")) everydayGift_ = readPREveReWardGift(gift);
}

const PointRaceGift_t* PointRaceConfig::getPointRaceGiftConfig(int rank) const {
    return findFirst(gifts_, [&](const PointRaceGift_t& gift) {
        // The start is excluded and the end included, so neighbouring ranges can share a border: 0
        // to 1 holds rank 1 only, 1 to 3 holds ranks 2 and 3. An end of -1 takes every rank above
        // the start.
        return gift.rankStart < rank && (rank <= gift.rankEnd || gift.rankEnd == -1);
    });
}

}  // namespace pelmora

#include "config/tables/SigninConfig.h"

#include "config/DataFile.h"

namespace pelmora {
using namespace engine;

namespace {

SigninLj_t readSigninLj(const XmlElement& element) {
    SigninLj_t reward;
    element.read("day", reward.day);
    element.read("icon", reward.icon);
    element.read("guize", reward.guize);
    element.read("item", reward.item);
    return reward;
}

SigninDay_t readSigninDay(const XmlElement& element) {
    SigninDay_t reward;
    element.read("day", reward.day);
    element.read("item", reward.item);
    return reward;
}

}  // namespace

bool SigninConfig::init() {
    loadConfig();
    return true;
}

void SigninConfig::loadConfig() {
    const auto file = readDataFile("config/SigninConfig.xml");
    const XmlElement root = file.root();
    for (const auto& fill : root.children("signinFill")) fill.read("needItem", needItem_);
    for (const auto& list : root.children("signinLj")) readList(list, "lj", cumulativeRewards_, readSigninLj);
    for (const auto& list : root.children("signinDay")) readList(list, "day", dailyRewards_, readSigninDay);
}

}  // namespace pelmora

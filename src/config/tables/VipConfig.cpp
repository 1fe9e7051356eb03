#include "config/tables/VipConfig.h"

#include <algorithm>

#include "config/DataFile.h"
#include "config/values/ToolUtil.h"

namespace pelmora {
using namespace engine;

namespace {

std::vector<int> parsePerks(std::string_view text) {
    return ToolUtil::ToInts(ToolUtil::Split(text, "|"));
}

Vip_t readVip(const XmlElement& element) {
    Vip_t level;
    element.read("lv", level.lv);
    element.read("exp", level.exp);
    element.read("desc", level.desc);
    element.read("item", level.item);
    element.read("energy", level.energy);
    readWith(element, "bonusPDay", level.bonusPDay, parsePerks);
    readWith(element, "bonusCheckpoint", level.bonusCheckpoint, parsePerks);
    return level;
}

Topup_t readTopup(const XmlElement& element) {
    Topup_t offer;
    element.read("item", offer.item);
    element.read("id", offer.id);
    element.read("yuan", offer.yuan);
    offer.first = element.get<int>("first") != 0;
    element.read("icon", offer.icon);
    element.read("title", offer.title);
    element.read("desc", offer.desc);
    return offer;
}

Oncebag_t readOncebag(const XmlElement& element) {
    Oncebag_t bag;
    element.read("id", bag.id);
    element.read("yuan", bag.yuan);
    element.read("count", bag.count);
    element.read("item", bag.item);
    return bag;
}

Onlinetime_t readOnlinetime(const XmlElement& element) {
    Onlinetime_t reward;
    element.read("id", reward.id);
    element.read("time", reward.time);
    element.read("item", reward.item);
    return reward;
}

}  // namespace

bool VipConfig::init() {
    loadConfig();
    return true;
}

void VipConfig::loadConfig() {
    const auto file = readDataFile("config/VipConfig.xml");
    const XmlElement root = file.root();
    for (const auto& list : root.children("VipLv")) readList(list, "level", levels_, readVip);
    for (const auto& list : root.children("Topup")) readList(list, "topup", topups_, readTopup);
    for (const auto& list : root.children("Oncebag")) readList(list, "oncebag", oncebags_, readOncebag);
    for (const auto& list : root.children("Cumulativebag"))
        readList(list, "cumulativebag", cumulativebags_, readOncebag);
    for (const auto& list : root.children("Onlinetime")) readList(list, "onlinetime", onlinetimes_, readOnlinetime);
    for (const auto& list : root.children("Energy")) {
        for (const auto& energy : list.children("energy")) energy.read("item", energyReward_);
    }
}

int Vip_t::practiceTries(int mode) const {
    return mode >= 1 && mode <= std::ssize(bonusPDay) ? bonusPDay[mode - 1] : 0;
}

const Vip_t* VipConfig::getVipLvExp(int total) const {
    const auto found =
        std::ranges::find_if(levels_.rbegin(), levels_.rend(), [&](const Vip_t& level) { return total >= level.exp; });
    return found == levels_.rend() ? nullptr : &*found;
}

const Vip_t* VipConfig::getVipLv(int index) const {
    return index >= 0 && index < getMaxVipLevel() ? &levels_[index + 1] : nullptr;
}

const Vip_t* VipConfig::getVipLvNext(const Vip_t* level) const {
    const Vip_t* previous = nullptr;
    for (const Vip_t& next : levels_) {
        if (previous == level) return &next;
        previous = &next;
    }
    return nullptr;
}

}  // namespace pelmora

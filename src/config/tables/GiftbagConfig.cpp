#include "config/tables/GiftbagConfig.h"

#include "config/DataFile.h"
#include "config/values/ToolUtil.h"
#include "engine/core/Numbers.h"

namespace pelmora {
using namespace engine;

namespace {

GiftbagButton_t parseButton(std::string_view text) {
    auto parts = ToolUtil::Split(text, ",");
    parts.resize(3);
    return {parseFloat(parts[0]), static_cast<float>(parseInt(parts[1])), static_cast<float>(parseInt(parts[2]))};
}

Giftbag_t readGiftbag(const XmlElement& element) {
    Giftbag_t bag;
    element.read("buy", bag.buy);
    element.read("item", bag.item);
    element.read("id", bag.id);
    element.read("byHero", bag.byHero);
    element.read("hero", bag.hero);
    element.read("img", bag.img);
    element.read("payName", bag.payName);
    readWith(element, "demoBtn", bag.demoBtn, parseButton);
    readWith(element, "closeBtn", bag.closeBtn, parseButton);
    readWith(element, "buyBtn", bag.buyBtn, parseButton);
    element.read("random", bag.random);
    bag.next = element.get<int>("next") == 1;
    element.read("gift", bag.gift);
    return bag;
}

// The first bag stands for the category, and the others are its chain.
void readCategory(const XmlElement& element, Giftbag_t& category) {
    Giftbag_t* first = nullptr;
    for (const auto& bag : element.children("bag")) {
        if (first) {
            first->chain.push_back(readGiftbag(bag));
        } else {
            first = &(category = readGiftbag(bag));
        }
    }
}

// Each bag is the whole chain of the one before it.
void readLine(const XmlElement& element, Giftbag_t& category) {
    Giftbag_t* last = nullptr;
    for (const auto& bag : element.children("bag")) {
        last = last ? &last->chain.emplace_back() : &category;
        *last = readGiftbag(bag);
        last->gift.clear();
    }
}

}  // namespace

bool GiftbagConfig::init() {
    loadConfig();
    return true;
}

void GiftbagConfig::loadConfig() {
    const auto file = readDataFile("config/GiftbagConfig.xml");
    const XmlElement root = file.root();
    readCategory(root.child("Giftbag_firstcharge"), firstcharge_);
    readCategory(root.child("Giftbag_sc"), sc_);
    readLine(root.child("Giftbag_open"), open_);
    readCategory(root.child("Giftbag_demo"), demo_);
    readCategory(root.child("Giftbag_point"), point_);
    readCategory(root.child("Giftbag_equipment"), equipment_);
    readCategory(root.child("Giftbag_list"), list_);
}

}  // namespace pelmora

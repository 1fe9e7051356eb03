#include "config/tables/ItemConfig.h"

#include "config/DataFile.h"
#include "config/tables/LanguageConfig.h"
#include "config/values/ToolUtil.h"
#include "engine/core/Log.h"

namespace pelmora {
using namespace engine;

namespace {

ItemConfig_t readItemConfig(const XmlElement& element) {
    ItemConfig_t item;
    element.read("ID", item.ID);
    item.type = static_cast<kItemType>(element.get<int>("type"));
    element.read("icon", item.icon);
    element.read("name", item.name);
    element.read("desc", item.desc);
    element.read("sellGold", item.sellGold);
    element.read("use", item.use);
    element.read("num", item.num);
    element.read("pickup", item.pickup);
    element.read("partsType", item.partsType);
    element.read("owner", item.owner);
    element.read("lv", item.lv);
    element.read("quality", item.quality);
    element.read("qualityNext", item.qualityNext);
    element.read("strengthen", item.strengthen);
    element.read("refine", item.refine);
    element.read("openid", item.openid);
    element.read("qualityIf", item.qualityIf);
    element.read("qualityItem", item.qualityItem);
    element.read("attrMap", item.attrMap);
    element.read("effectMap", item.effectMap);
    element.read("resolveItem", item.resolveItem);
    element.read("percent", item.percent);
    element.read("recastNeedItem", item.recastNeedItem);
    element.read("filePath_parts", item.filePath_parts);
    element.read("hueColor", item.hueColor);
    readWith(element, "setColor", item.setColor, ToolUtil::StringToColor3B);
    if (item.type == kItemType::Equipment)
        item.name = word(item.name) + word("item_name_quality_" + std::to_string(item.quality));
    return item;
}

}  // namespace

bool ItemConfig::init() {
    LoadConfig();
    return true;
}

void ItemConfig::LoadConfig() {
    const auto file = readDataFile("config/ItemConfig.xml");
    readKeyed(file.root(), "Item", "ID", items_, readItemConfig);
}

const ItemConfig_t* ItemConfig::getItemConfig(int id) const {
    return findRecord(items_, id);
}

const ItemConfig_t* ItemConfig::expectItem(int id) const {
    const ItemConfig_t* item = getItemConfig(id);
    if (!item) logMissing("item", std::to_string(id));
    return item;
}

std::string ItemConfig_t::nameOnOneLine() const {
    std::string text = word(name);
    if (const auto lineBreak = text.find('\n'); lineBreak != text.npos) text.erase(lineBreak, 1);
    return text;
}

Color ItemConfig_t::qualityColor() const {
    return static_cast<std::size_t>(quality) < g_qualityColor.size() ? g_qualityColor[quality] : kWhite;
}

}  // namespace pelmora

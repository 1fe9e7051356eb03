/*
 * Loads the confirm dialog's texts and text offset from XML, keyed by id. init fills the table,
 * which is only read afterwards.
 */
#include "config/tables/ButtonTipsConfig.h"

#include "config/DataFile.h"
#include "config/values/ToolUtil.h"

namespace pelmora {
using namespace engine;

namespace {

ButtonTips_t readButtonTips(const XmlElement& element) {
    ButtonTips_t tips;
    element.read("id", tips.id);
    element.read("title", tips.title);
    element.read("desc", tips.desc);
    // The offset is written as text, so it goes through a converter that yields a Vec2.
    readWith(element, "gift", tips.gift, ToolUtil::StringToVec2);
    return tips;
}

}  // namespace

bool ButtonTipsConfig::init() {
    LoadConfig();
    return true;
}

void ButtonTipsConfig::LoadConfig() {
    const auto file = readDataFile("config/ButtonTipsConfig.xml");
    // The "id" attribute serves both as the key and as the record's own id.
    readKeyed(file.root(), "ButtonTips", "id", tips_, readButtonTips);
}

const ButtonTips_t* ButtonTipsConfig::GetButtonTipsBuyID(int id) const {
    return findRecord(tips_, id);
}

}  // namespace pelmora

#include "config/tables/GoToConfig.h"

#include "config/DataFile.h"

namespace pelmora {
using namespace engine;

namespace {

GoToLayer_t readGoToLayer(const XmlElement& element) {
    GoToLayer_t source;
    element.read("itemID", source.itemID);
    element.read("layer", source.layer);
    element.read("parame", source.parame);
    element.read("gift", source.gift);
    return source;
}

}  // namespace

bool GoToConfig::init() {
    LoadConfig();
    return true;
}

void GoToConfig::LoadConfig() {
    const auto file = readDataFile("config/GoToConfig.xml");
    readKeyed(file.root(), "GoToLayer", "itemID", sources_, readGoToLayer);
}

const GoToLayer_t* GoToConfig::getGoToLayer(int id) const {
    return findRecord(sources_, id);
}

}  // namespace pelmora

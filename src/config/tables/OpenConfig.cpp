/*
 * Fills the list of locks when init runs. They are kept as a list and not keyed, so several locks
 * may name the same feature.
 */
#include "config/tables/OpenConfig.h"

#include "config/DataFile.h"

namespace pelmora {
using namespace engine;

namespace {

Open_t readOpen(const XmlElement& element) {
    Open_t lock;
    element.read("if", lock.feature);
    element.read("desc", lock.desc);
    element.read("parame", lock.parame);
    return lock;
}

}  // namespace

bool OpenConfig::init() {
    loadConfig();
    return true;
}

void OpenConfig::loadConfig() {
    const auto file = readDataFile("config/OpenConfig.xml");
    readList(file.root(), "open", locks_, readOpen);
}

}  // namespace pelmora

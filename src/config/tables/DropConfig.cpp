#include "config/tables/DropConfig.h"

#include <cstdlib>

#include "config/DataFile.h"
#include "config/values/Arithmetic.h"

namespace pelmora {
using namespace engine;

namespace {

DropLib_t readDropLib(const XmlElement& element) {
    DropLib_t library;
    element.read("ID", library.ID);
    for (const auto& entry : element.children("DropItems")) {
        const int start = library.totalWeight;
        const int weight = entry.get<int>("weight");
        library.totalWeight = cappedSum(start, weight);
        library.entries.push_back({start, library.totalWeight, weight, entry.get<ItemMap>("itemMap")});
    }
    return library;
}

}  // namespace

bool DropConfig::init() {
    LoadConfig();
    return true;
}

void DropConfig::LoadConfig() {
    const auto file = readDataFile("config/DropConfig.xml");
    readKeyed(file.root(), "DropLib", "ID", libraries_, readDropLib);
}

const DropLib_t* DropConfig::getDropLib(int id) const {
    return findRecord(libraries_, id);
}

const DropItems_t* DropLib_t::roll() const {
    if (totalWeight <= 0) return nullptr;
    const long rolled = random() % totalWeight;
    return findFirst(entries, [&](const DropItems_t& entry) { return entry.start <= rolled && rolled < entry.end; });
}

}  // namespace pelmora

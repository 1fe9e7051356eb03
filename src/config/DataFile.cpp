#include "config/DataFile.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace pelmora {

engine::XmlDocument readDataFile(const std::string& path) {
    engine::XmlDocument document(engine::files::read(path).value_or(""));
    if (!document.root()) engine::logMissing("data file", path);
    return document;
}

}  // namespace pelmora

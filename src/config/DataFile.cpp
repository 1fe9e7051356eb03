/*
 * Turns a path into a parsed document, from whichever copy Base64Help picks, and collects preload
 * paths from an element.
 */
#include "config/DataFile.h"

#include "config/Base64.h"
#include "engine/core/Log.h"

namespace pelmora {

engine::XmlDocument readDataFile(const std::string& path) {
    engine::XmlDocument document(Base64Help::xmlDecode(path));
    if (!document.root()) engine::logMissing("data file", path);
    return document;
}

std::vector<std::string> readPreloadPaths(const engine::XmlElement& parent) {
    std::vector<std::string> paths;
    for (const auto& entry : parent.children("PreLoad")) {
        // Entries without a path are skipped; repeated paths stay repeated.
        if (entry.has("path")) paths.emplace_back(entry.text("path"));
    }
    return paths;
}

}  // namespace pelmora

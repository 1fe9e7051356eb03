/*
 * Loads the resource paths when init runs and resolves keys to them.
 */
#include "config/tables/ResourcesConfig.h"

#include "config/DataFile.h"

namespace pelmora {
using namespace engine;

bool ResourcesConfig::init() {
    LoadConfig();
    return true;
}

void ResourcesConfig::LoadConfig() {
    const auto file = readDataFile("config/ResourcesConfig.xml");
    // Takes every child whatever its name; emplace keeps the first path of a repeated key.
    for (const auto& entry : file.root().children()) paths_.emplace(entry.text("Key"), entry.text("Path"));
}

std::string ResourcesConfig::getResources(std::string_view key) const {
    const std::string* path = key.empty() ? nullptr : findRecord(paths_, key);
    return path ? *path : std::string(key);
}

}  // namespace pelmora

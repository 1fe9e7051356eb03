// What every table needs to read its data file and answer lookups.
#pragma once

#include <string>

#include "engine/core/Xml.h"

namespace pelmora {

// Parses a file under "config/". One that is missing or malformed is logged and has a null root, so that its table
// comes up empty.
engine::XmlDocument readDataFile(const std::string& path);

// The record filed under `key`, or null.
template <class Map, class Key>
auto* findRecord(Map& records, const Key& key) {
    const auto found = records.find(key);
    return found == records.end() ? nullptr : &found->second;
}

}  // namespace pelmora

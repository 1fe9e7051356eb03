// What every table needs to read its data file and answer lookups.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Xml.h"

namespace pelmora {

// Parses a file under "config/", or its scrambled copy. One that is missing or malformed is logged and has a null
// root, so that its table comes up empty.
engine::XmlDocument readDataFile(const std::string& path);

// XmlElement::read for a value that needs its parser named.
template <class T, class Parser>
void readWith(const engine::XmlElement& element, const char* attribute, T& value, Parser parse) {
    if (!element.has(attribute)) return;
    T parsed = parse(element.text(attribute));
    value = std::move(parsed);
}

// Appends a record for each child of that name, or for every child when the name is null.
template <class Records, class Reader>
void readList(const engine::XmlElement& parent, const char* name, Records& records, Reader read) {
    for (const auto& child : parent.children(name)) records.push_back(read(child));
}

// The same, filing each record under the integer attribute `key`. The first record of a key wins.
template <class Records, class Reader>
void readKeyed(const engine::XmlElement& parent, const char* name, const char* key, Records& records, Reader read) {
    for (const auto& child : parent.children(name)) records.emplace(child.template get<int>(key), read(child));
}

// The "path" of each "PreLoad" child: what a battle loads before it starts.
std::vector<std::string> readPreloadPaths(const engine::XmlElement& parent);

// The record filed under `key`, or null.
template <class Map, class Key>
auto* findRecord(Map& records, const Key& key) {
    const auto found = records.find(key);
    return found == records.end() ? nullptr : &found->second;
}

// The first record that passes the test, or null.
template <class Records, class Test>
const typename Records::value_type* findFirst(const Records& records, Test test) {
    for (const auto& record : records) {
        if (test(record)) return &record;
    }
    return nullptr;
}

}  // namespace pelmora

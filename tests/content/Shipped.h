// The baked assets as plain XML, so that the checks see every row, even one that the game would skip.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Xml.h"

namespace pelmora::test {

using Strings = std::vector<std::string>;
using Names = std::set<std::string>;
using Elements = std::vector<engine::XmlElement>;

inline const std::filesystem::path kAssets = BUILD_FOLDER "/assets";

std::string contentsOf(const std::filesystem::path& file);
// Relative to the folder.
Strings filesIn(const std::filesystem::path& folder, std::string_view extension);
// Leaves out empty pieces.
Strings split(std::string_view text, char separator);
inline std::string textOf(const engine::XmlElement& element, const std::string& attribute) {
    return std::string(element.text(attribute.c_str()));
}

// The elements of one name, or all of them, at any depth.
Elements elementsOf(const std::string& asset, std::string_view name = {});
// `place` is "Table/Element", without the "Config" that ends a table's name.
Elements rows(std::string_view place);
// The ids in "Table/Element/attribute": one, a list, or the keys of "id:count|id:count". 0 stands for none.
Names idsAt(std::string_view column);

// An unknown resource key stands for itself.
std::string pathOf(const std::string& key);
bool isWord(const std::string& key);
// Whether a key or path names a file, a sound or a frame of some sheet.
bool isResource(const std::string& key);

}  // namespace pelmora::test

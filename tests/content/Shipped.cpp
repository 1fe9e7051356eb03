/*
 * Reads the baked tables, layouts and sheets and answers the questions the content tests ask of
 * them. A column is split into its table, element and attribute, the table is decoded once and
 * kept, and the matching elements are gathered at any depth. Names are then resolved through the
 * Resources and Language tables. The helpers report a missing document or an empty result as a
 * test failure themselves, so they must be called from within a running test.
 */
#include "Shipped.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "config/Base64.h"

namespace pelmora::test {
using namespace engine;
namespace fs = std::filesystem;

namespace {

// Goes on into an element that matched, so nested elements of the same name are found too. A
// parent comes before its children, and an empty name matches all.
void collect(const XmlElement& parent, std::string_view name, Elements& found) {
    for (const XmlElement& child : parent.children()) {
        if (name.empty() || child.name() == name) found.push_back(child);
        collect(child, name, found);
    }
}

Names allFrames() {
    Names frames;
    for (const std::string& sheet : filesIn(kAssets, ".plist")) {
        for (const auto& key : elementsOf(sheet, "key")) {
            if (key.content().ends_with(".png")) frames.emplace(key.content());
        }
    }
    return frames;
}

std::map<std::string, std::string> byKey(std::string_view place, const std::string& attribute) {
    // If a key occurs twice, the later row wins.
    std::map<std::string, std::string> values;
    for (const auto& row : rows(place)) values[textOf(row, "Key")] = textOf(row, attribute);
    return values;
}

}  // namespace

std::string contentsOf(const fs::path& file) {
    // A file that cannot be opened gives an empty string, not an error.
    return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
}

Strings filesIn(const fs::path& folder, std::string_view extension) {
    Strings files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path().lexically_relative(folder));
    }
    EXPECT_FALSE(files.empty()) << folder << " holds no " << extension;
    return files;
}

Strings split(std::string_view text, char separator) {
    Strings pieces;
    std::istringstream stream{std::string(text)};
    for (std::string piece; std::getline(stream, piece, separator);) {
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

Elements elementsOf(const std::string& asset, std::string_view name) {
    // Static, because many checks read the same few tables and decoding each time would be slow. A
    // file changed during the run is not read again.
    static std::map<std::string, XmlDocument> documents;
    if (!documents.contains(asset)) documents.emplace(asset, Base64Help::xmlDecode(kAssets / asset));
    const XmlElement root = documents.at(asset).root();
    EXPECT_TRUE(root) << "cannot read " << asset;
    Elements found;
    collect(root, name, found);
    return found;
}

Elements rows(std::string_view place) {
    const Strings steps = split(place, '/');
    // Only the first two steps are used, so a full column such as "Chest/Item/itemID" can be
    // passed as well; idsAt relies on this.
    return elementsOf("config/" + steps.at(0) + "Config.xml", steps.at(1));
}

Names idsAt(std::string_view column) {
    Names ids;
    const std::string attribute = split(column, '/').at(2);
    for (const auto& row : rows(column)) {
        for (const std::string& entry : split(textOf(row, attribute), '|')) {
            // The count is cut off first, then the ids before it are separated: "3:1|5,6:2" gives
            // 3, 5 and 6.
            for (const std::string& id : split(entry.substr(0, entry.find(':')), ',')) ids.insert(id);
        }
    }
    // Checked before 0 is removed, so a column that holds nothing but 0 still counts as present.
    EXPECT_FALSE(ids.empty()) << "nothing is at " << column;
    ids.erase("0");
    return ids;
}

std::string pathOf(const std::string& key) {
    static const auto paths = byKey("Resources/Resource", "Path");
    return paths.contains(key) ? paths.at(key) : key;
}

bool isWord(const std::string& key) {
    static const auto words = byKey("Language/Word", "EN");
    return words.contains(key);
}

bool isResource(const std::string& key) {
    static const Names frames = allFrames();
    const std::string path = pathOf(key);
    const auto existsAs = [&](const char* ending) { return fs::is_regular_file(kAssets / (path + ending)); };
    // The key is tried as a frame, as a path with its ending, and then as a sound or layout
    // without one.
    return frames.contains(path) || existsAs("") || existsAs(".mp3") || existsAs(".csb");
}

}  // namespace pelmora::test

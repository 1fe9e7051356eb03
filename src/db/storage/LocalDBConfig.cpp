#include "db/storage/LocalDBConfig.h"

#include <algorithm>

#include "config/DataFile.h"
#include "engine/core/Log.h"

namespace pelmora {
using namespace engine;

namespace {

// Names go into the statements as they stand, so only plain ones are taken: a quote, a blank or a ";" in a name
// could turn the statement into another.
bool isPlainName(std::string_view name) {
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    return !name.empty() && letter(name.front()) &&
           std::ranges::all_of(name, [&](char c) { return letter(c) || (c >= '0' && c <= '9'); });
}

TableBase_t readTable(const XmlElement& element) {
    TableBase_t table;
    element.read("name", table.name);
    for (const auto& child : element.children()) {
        const FieldBase_t field{child.get<std::string>("name"), static_cast<kFieldType>(child.get<int>("type"))};
        if (!isPlainName(field.name)) {
            logMissing("plain column name", field.name);
        } else if (field.type >= kFieldType::Text && field.type <= kFieldType::Masked) {
            table.fields.emplace(field.name, field);
        } else {
            logMissing("column type", field.name);
        }
    }
    return table;
}

}  // namespace

bool LocalDBConfig::init() {
    LoadConfig();
    return true;
}

void LocalDBConfig::LoadConfig() {
    const auto file = readDataFile(kSchemaFile);
    for (const auto& table : file.root().children("TableBase")) {
        if (isPlainName(table.text("name"))) {
            tables_.emplace(table.text("name"), readTable(table));
        } else {
            logMissing("plain table name", table.text("name"));
        }
    }
}

}  // namespace pelmora

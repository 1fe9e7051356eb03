#include "db/storage/LocalDBConfig.h"

#include "config/DataFile.h"
#include "engine/core/Log.h"

namespace pelmora {
using namespace engine;

namespace {

TableBase_t readTable(const XmlElement& element) {
    TableBase_t table;
    element.read("name", table.name);
    for (const auto& child : element.children()) {
        const FieldBase_t field{child.get<std::string>("name"), static_cast<kFieldType>(child.get<int>("type"))};
        if (field.type >= kFieldType::Text && field.type <= kFieldType::Masked) {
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
    for (const auto& table : file.root().children("TableBase")) tables_.emplace(table.text("name"), readTable(table));
}

}  // namespace pelmora

// The schema: which tables the save has, and their columns. Both are only ever added to.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "config/Singleton.h"
#include "db/storage/RowData.h"

namespace pelmora {

inline constexpr char kSchemaFile[] = "config/LocalDBConfig.xml";

struct FieldBase_t {
    std::string name;
    kFieldType type = kFieldType::Text;
};

struct TableBase_t {
    std::string name;
    std::map<std::string, FieldBase_t, std::less<>> fields;
};

class LocalDBConfig : public SharedInstance<LocalDBConfig> {
public:
    using Tables = std::map<std::string, TableBase_t, std::less<>>;

    virtual ~LocalDBConfig() = default;
    virtual bool init();

    const Tables& tables() const { return tables_; }

private:
    void LoadConfig();

    Tables tables_;
};

}  // namespace pelmora

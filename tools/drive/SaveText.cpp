// The save as the file holds it, as text that two runs can compare: one line to a row, and a masked integer by its
// value, since its two stored words change with every store.
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <tuple>
#include <vector>

#include "config/BuildSettings.h"
#include "config/DataFile.h"
#include "db/LocalDBManager.h"
#include "db/storage/CipherVfs.h"
#include "db/storage/DataUtil.h"
#include "db/storage/LocalDBConfig.h"
#include "db/storage/QueryRows.h"
#include "drive/Driver.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"

using namespace pelmora;

namespace drive {
namespace {

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

constexpr int kBusyMillis = 5000;

// A connection of its own, so that what it reads is the file and not the game's memory.
Connection openSave() {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(DataUtil::savePath().c_str(), &opened, SQLITE_OPEN_READONLY, cipherVfsName());
    Connection connection(opened, sqlite3_close);
    if (status != SQLITE_OK) throw Error("cannot open the save: {}", sqlite3_errstr(status));
    if (const int keyed = sqlite3_key(opened, kSavePassPhrase.data(), static_cast<int>(kSavePassPhrase.size()));
        keyed != SQLITE_OK) {
        throw Error("cannot key the save: {}", sqlite3_errstr(keyed));
    }
    sqlite3_busy_timeout(opened, kBusyMillis);
    return connection;
}

using Table = QueryRows;

Table select(sqlite3* connection, const std::string& sql) {
    Table table;
    if (readRows(connection, sql, table) != SQLITE_OK) throw Error("{}: {}", sql, sqlite3_errmsg(connection));
    return table;
}

// Tabs part the fields of a line, so a text keeps its spaces and loses only its tabs and line breaks to escapes.
std::string escaped(const std::string& text) {
    std::string result;
    for (const char character : text) {
        if (character == '\\')
            result += "\\\\";
        else if (character == '\t')
            result += "\\t";
        else if (character == '\n')
            result += "\\n";
        else
            result += character;
    }
    return result;
}

// Text fields that keep a list of "id:masked" entries.
constexpr std::pair<std::string_view, std::string_view> kMaskedLists[] = {{"role", "skillsLV"}, {"item", "usedItems"}};

std::string maskedValue(std::string_view words) {
    const auto masked = GInt::fromSaveString(words);
    return masked ? std::to_string(masked->getInt()) : "unreadable:" + escaped(std::string(words));
}

std::string maskedList(std::string_view list) {
    std::string values;
    for (const std::string& entry : GInt::Split(list, "|")) {
        if (entry.empty()) continue;
        const std::size_t colon = entry.find(':');
        values += colon == std::string::npos ? "unreadable:" + escaped(entry)
                                             : entry.substr(0, colon + 1) + maskedValue(entry.substr(colon + 1));
        values += '|';
    }
    return values;
}

std::string cellText(const std::string& table, const TableBase_t* schema, const std::string& column,
                     const std::string& cell) {
    if (std::ranges::find(kMaskedLists, std::pair<std::string_view, std::string_view>(table, column)) !=
        std::end(kMaskedLists)) {
        return maskedList(cell);
    }
    const FieldBase_t* field = schema ? findRecord(schema->fields, column) : nullptr;
    return field && field->type == kFieldType::Masked ? maskedValue(cell) : escaped(cell);
}

// Every table by name, and in it every row but the marker, by id; the columns in name order. Rows without an id
// (SQLite's own count of them) go by their text.
std::vector<std::string> saveLines() {
    const Connection connection = openSave();
    const auto& schema = LocalDBConfig::sharedInstance()->tables();
    std::vector<std::string> lines;
    for (const auto& names =
             select(connection.get(), "select name from sqlite_master where type='table' order by name");
         const auto& name : names.rows) {
        const Table table = select(connection.get(), "select * from \"" + name[0] + "\"");
        const auto declared = schema.find(name[0]);
        const TableBase_t* fields = declared == schema.end() ? nullptr : &declared->second;
        std::vector<std::size_t> order(table.columns.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::ranges::sort(order, {}, [&](std::size_t i) { return table.columns[i]; });

        std::vector<std::tuple<long long, std::string>> rows;
        for (const auto& cells : table.rows) {
            long long id = 0;
            std::string line = escaped(name[0]);
            bool isMarker = false;
            for (const std::size_t i : order) {
                if (table.columns[i] == "checkfields") {
                    isMarker = cells[i] == "1";
                    continue;
                }
                if (table.columns[i] == "id") id = std::stoll(cells[i]);
                line += "\t" + table.columns[i] + "=" + cellText(name[0], fields, table.columns[i], cells[i]);
            }
            if (!isMarker) rows.emplace_back(id, std::move(line));
        }
        std::ranges::sort(rows);
        for (auto& [id, line] : rows) lines.push_back(std::move(line));
    }
    return lines;
}

// The settings file as it stands, one line to a value, as though it were a table of its own. Its name cannot be a
// table's, for no table's has a dot.
std::vector<std::string> settingsLines() {
    std::vector<std::string> lines;
    std::istringstream text(engine::files::read(engine::files::writablePath(engine::kSettingsFile)).value_or(""));
    for (std::string line; std::getline(text, line);) {
        const std::size_t space = line.find(' ');
        if (space != std::string::npos) line[space] = '=';
        lines.push_back(std::string(engine::kSettingsFile) + "\t" + escaped(line));
    }
    std::ranges::sort(lines);
    return lines;
}

void writeSaveText(Driver&, const Arguments& arguments) {
    LocalDBManager::sharedInstance()->flush();
    std::vector<std::string> lines = saveLines();
    std::ranges::move(settingsLines(), std::back_inserter(lines));
    const std::string& path = arguments.word(0);
    std::ofstream file;
    if (path != "-") file.open(path);
    std::ostream& out = path == "-" ? std::cout : file;
    for (const std::string& line : lines) out << line << '\n';
    out.flush();
    if (!out) throw Error("cannot write {}", path);
}

const Commands commands{
    {"savetext FILE",
     "writes what waits to the save, then every row of the file, one to a line, and the stored settings; - prints them",
     writeSaveText},
};

}  // namespace
}  // namespace drive

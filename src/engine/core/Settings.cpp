/*
 * Keeps numbers by key in memory and mirrors them to a text file with one key and value to a line.
 * The setters pass through put, which tells whether anything changed, and then save, which
 * rewrites the whole file. Until open has set the path, save does nothing, and open drops whatever
 * was set before it.
 */
#include "engine/core/Settings.h"

#include <fmt/core.h>

#include <cmath>
#include <sstream>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

namespace engine {

void Settings::open() {
    path_ = files::writablePath(kSettingsFile);
    values_.clear();
    unsaved_ = false;
    std::istringstream lines(files::read(path_).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string key;
        double value = 0;
        // A line must hold a key and one finite number, with nothing after it: the eof test turns
        // down `volume 1 x`, and also an empty line or a trailing space.
        if (!(fields >> key >> value) || !fields.eof() || !std::isfinite(value)) {
            logError("damaged settings, using the defaults: %s", path_.c_str());
            values_.clear();
            return;
        }
        values_[key] = value;
    }
}

int Settings::getInt(const std::string& key, int fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : truncateToInt(found->second);
}

float Settings::getFloat(const std::string& key, float fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : static_cast<float>(found->second);
}

void Settings::setFloats(std::initializer_list<std::pair<std::string, float>> values) {
    bool changed = false;
    // `|=` does not short-circuit, so every value is put even after the first change.
    for (const auto& [key, value] : values) changed |= put(key, value);
    save(changed);
}

bool Settings::put(const std::string& key, double value) {
    const auto [entry, added] = values_.try_emplace(key, value);
    if (added) return true;
    if (entry->second == value) return false;
    entry->second = value;
    return true;
}

void Settings::save(bool changed) {
    // After a refused write unsaved_ stays set, so the next setter writes again even when its own
    // value is unchanged.
    if (!(changed || unsaved_) || path_.empty()) return;
    std::string text;
    for (const auto& [name, stored] : values_) text += fmt::format("{} {}\n", name, stored);
    unsaved_ = !files::replace(path_, text);
    if (unsaved_) logError("cannot write the settings: %s", path_.c_str());
}

Settings& settings() {
    static Settings instance;
    return instance;
}

}  // namespace engine

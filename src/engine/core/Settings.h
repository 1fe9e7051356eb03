// Small values kept between runs, in a text file in the writable folder. A damaged file gives the defaults.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <utility>

namespace engine {

// The file's name in the writable folder.
inline constexpr char kSettingsFile[] = "settings.txt";

class Settings {
public:
    // Reads the store from the writable folder. Until then values are kept in memory only.
    void open();

    int getInt(const std::string& key, int fallback) const;
    float getFloat(const std::string& key, float fallback) const;

    // A change is on disk when these return. The file is replaced whole, so that a crash or a refused write leaves
    // the old one as it was; a refusal is logged, and the next change tries again.
    void setInt(const std::string& key, int value) { save(put(key, value)); }
    void setFloat(const std::string& key, float value) { save(put(key, value)); }
    // Values that belong together reach the file in one write, all or none.
    void setFloats(std::initializer_list<std::pair<std::string, float>> values);

private:
    // Whether the value is new.
    bool put(const std::string& key, double value);
    void save(bool changed);

    std::string path_;
    std::map<std::string, double> values_;
    bool unsaved_ = false;  // memory holds a change that the file refused
};

Settings& settings();

}  // namespace engine

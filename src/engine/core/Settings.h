// Small values kept between runs, in a text file in the writable folder. A damaged file gives the defaults.
#pragma once

#include <map>
#include <string>

namespace engine {

class Settings {
public:
    // Reads the store from the writable folder. Until then values are kept in memory only.
    void open();

    int getInt(const std::string& key, int fallback) const;
    float getFloat(const std::string& key, float fallback) const;

    // A change is on disk when these return.
    void setInt(const std::string& key, int value) { set(key, value); }
    void setFloat(const std::string& key, float value) { set(key, value); }

private:
    void set(const std::string& key, double value);

    std::string path_;
    std::map<std::string, double> values_;
};

Settings& settings();

}  // namespace engine

// Every text the player sees, by key, and the tips of the loading screens.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "config/Singleton.h"

namespace pelmora {

struct Language_t {
    std::string key;
    std::map<std::string, std::string, std::less<>> texts;  // by language code
};

// The entries of one kind, and the language they are shown in.
struct LanguageList_t {
    std::string language;
    std::map<std::string, Language_t, std::less<>> entries;
};

class LanguageConfig : public SharedInstance<LanguageConfig> {
public:
    virtual ~LanguageConfig() = default;
    virtual bool init();

    // An unknown key stands for itself.
    std::string getWord(std::string_view key) const;
    // A loading tip, drawn at random.
    std::string getTips() const;

private:
    void LoadConfig();

    LanguageList_t words_;
    LanguageList_t pictures_;
    std::vector<std::string> tips_;  // word keys
};

inline std::string word(std::string_view key) {
    return LanguageConfig::sharedInstance()->getWord(key);
}

// A level as every screen writes it, "Lv:3": the word, a colon and the number, with nothing between them.
inline std::string levelText(int level) {
    return word("lv") + ":" + std::to_string(level);
}

}  // namespace pelmora

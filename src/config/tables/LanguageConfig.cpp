#include "config/tables/LanguageConfig.h"

#include "config/DataFile.h"
#include "engine/core/Random.h"

namespace pelmora {
using namespace engine;

namespace {

void readLanguageList(const XmlElement& element, const char* entryName, LanguageList_t& list) {
    element.read("default", list.language);
    for (const auto& child : element.children(entryName)) {
        Language_t entry;
        child.read("Key", entry.key);
        for (const char* language : {"CHS", "CHT", "EN"}) {
            if (child.has(language)) entry.texts.emplace(language, child.text(language));
        }
        list.entries.emplace(entry.key, entry);
    }
}

}  // namespace

bool LanguageConfig::init() {
    LoadConfig();
    return true;
}

void LanguageConfig::LoadConfig() {
    const auto file = readDataFile("config/LanguageConfig.xml");
    for (const auto& list : file.root().children("WordConfig")) readLanguageList(list, "Word", words_);
    for (const auto& list : file.root().children("PicConfig")) readLanguageList(list, "Pic", pictures_);

    const auto tipsFile = readDataFile("config/TipsConfig.xml");
    for (const auto& tip : tipsFile.root().children("Tip")) {
        if (tip.has("desc")) tips_.emplace_back(tip.text("desc"));
    }
}

std::string LanguageConfig::getWord(std::string_view key) const {
    const Language_t* entry = key.empty() ? nullptr : findRecord(words_.entries, key);
    if (!entry) return std::string(key);
    const std::string* text = findRecord(entry->texts, words_.language);
    return text ? *text : std::string();
}

std::string LanguageConfig::getTips() const {
    if (tips_.empty()) return {};
    return getWord(tips_[randomBetween(0, static_cast<int>(tips_.size()) - 1)]);
}

}  // namespace pelmora

// Turns a content folder into an assets folder, redoing only what changed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct Options {
    std::filesystem::path content;
    std::filesystem::path assets;
    std::filesystem::path fonts;      // the folder that holds Lato; none are copied when empty
    std::filesystem::path soundFont;  // the instruments that play the scores
    std::string scrambleAlphabet;     // tables are written plain when empty
    size_t toolHash = 0;
};

struct Result {
    std::vector<std::string> written;
    std::vector<std::string> errors;
};

Result run(const Options& options);

}  // namespace bake

// One unit of baking: the files it makes, what they are made from, and how.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/Error.h"

namespace bake {

inline size_t hashOf(std::string_view text, size_t earlier = 0) {
    constexpr size_t kPrime = 1'000'003;
    return earlier * kPrime + std::hash<std::string_view>()(text);
}

struct Job {
    Place place;
    std::vector<std::string> outputs;          // paths inside the assets folder
    size_t inputHash = 0;                      // the job is skipped while this stays the same
    std::vector<std::function<void()>> steps;  // run side by side, before `write`
    std::function<void(const std::filesystem::path& assets)> write;
};

using Jobs = std::vector<Job>;

// A job that writes a file whose contents are already known.
Job fileJob(const Place& place, const std::string& output, std::string contents);

}  // namespace bake

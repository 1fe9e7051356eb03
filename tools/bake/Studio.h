// Runs the programs that make and encode sound, in a scratch folder of its own.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/Error.h"

namespace bake {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;

using Samples = std::vector<float>;  // the channels interleaved

class Studio {
public:
    // Faults are told against `place`.
    explicit Studio(Place place);
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;
    ~Studio();

    Samples synthesise(const std::string& soxEffects) const;
    Samples perform(const std::string& abcScore, const std::filesystem::path& soundFont) const;
    Samples process(const Samples& samples, const std::string& soxEffects) const;
    void saveMp3(const Samples& samples, const std::filesystem::path& path) const;

private:
    using Words = std::vector<std::string>;

    // Gives what the program printed.
    std::string run(std::initializer_list<Words> command) const;
    Words soxInput(const Samples& samples) const;
    Samples soxOutput(const Words& input, const std::string& effects) const;
    Samples readOutput() const;

    Place place_;
    std::filesystem::path folder_;
};

}  // namespace bake

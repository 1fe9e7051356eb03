#include "config/values/GInt.h"

#include <random>

#include "config/values/ToolUtil.h"
#include "engine/core/Numbers.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr int kLowestKey = 500;
constexpr int kKeyCount = 500;

// Not the shared generator: tables load on the worker too, and that must not disturb the game's own draws.
int freshKey() {
    thread_local std::minstd_rand generator;
    return kLowestKey + static_cast<int>(generator() % kKeyCount);
}

}  // namespace

std::optional<GInt> GInt::fromSaveString(std::string_view text) {
    const auto words = Split(text, ",");
    if (words.size() != 2) return std::nullopt;
    GInt value;
    value.key_ = parseInt(words[0]);
    value.masked_ = parseInt(words[1]);
    return value;
}

std::vector<std::string> GInt::Split(std::string_view text, std::string_view separator) {
    return ToolUtil::Split(text, separator);
}

void GInt::setInt(int value) {
    key_ = freshKey();
    masked_ = static_cast<int>(static_cast<unsigned>(value) - static_cast<unsigned>(key_));
}

void GInt::setInt(const char* text) {
    setInt(parseInt(text));
}

std::string GInt::getString() const {
    return std::to_string(getInt());
}

std::string GInt::getSaveString() const {
    return std::to_string(key_) + ',' + std::to_string(masked_);
}

void fromText(std::string_view text, GInt& value) {
    value.setInt(parseInt(text));
}

}  // namespace pelmora

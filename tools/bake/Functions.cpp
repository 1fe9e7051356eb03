/*
 * Holds the functions of the expression language in a table from name to argument count and code.
 * callFunction() finds the entry, checks the count and passes the arguments on as a Call, which
 * converts them on access and so throws at the expression's place when a number is needed and a
 * text was given. Results that are not finite, such as the root of a negative number, are returned
 * as they are, and the parser rejects them.
 */
#include "bake/Functions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <unordered_map>

namespace bake {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
// Zero is free to mean this, because the parser reads at least one argument for every call.
constexpr size_t kAnyCount = 0;

struct Call {
    const std::vector<Value>& arguments;
    const Place& place;

    double operator[](size_t index) const { return arguments[index].number(place); }
    std::string text(size_t index) const { return arguments[index].text(); }
};

// std::min keeps whichever value `Better` puts first, so std::greater makes it yield the largest.
template <typename Better>
Value extreme(const Call& call) {
    double best = call[0];
    for (size_t i = 1; i < call.arguments.size(); ++i) best = std::min(best, call[i], Better());
    return Value(best);
}

// pad(7, 3) gives "007", and a minus sign counts towards the width. The result is a text, so the
// zeros survive when it is inserted. The lower limit of 1 keeps negative widths from fmt, which
// rejects them.
Value pad(const Call& call) {
    return Value(fmt::format("{:0{}}", std::llround(call[0]), std::max(1L, std::lround(call[1]))));
}

Value pick(const Call& call) {
    const auto words = splitWords(call.text(0));
    if (words.empty()) throw Error(call.place, "pick needs at least one word");
    const auto count = std::ssize(words);
    // The index wraps round in both directions. % keeps the sign of its left side, so with three
    // words -1 becomes -1 + 3 = 2, the last word, and 4 becomes 1, the second.
    return Value(words[(std::llround(std::floor(call[1])) % count + count) % count]);
}

// FNV-1a and a final stir, so that neighbouring seeds give unrelated numbers on every machine.
Value repeatableRandom(const Call& call) {
    uint64_t state = 0xcbf29ce484222325;
    // The seed is hashed as text, so 7 and '07' give different numbers.
    for (unsigned char c : call.text(0)) state = (state ^ c) * 0x100000001b3;
    for (int round = 0; round < 2; ++round) state = (state ^ state >> 31) * 0xbf58476d1ce4e5b9;
    constexpr uint64_t kSteps = 1'000'000;
    // Lies between 0 and 0.999999. The steps are millionths, which Value::text() can still write
    // out in full.
    return Value(static_cast<double>((state >> 24) % kSteps) / kSteps);
}

// `index` is 0, 1 or 2 for red, green and blue: for #ff8000, index 1 reads "80" and gives 128. The
// form is checked first, so stoi only meets hex digits.
int channel(const Call& call, size_t argument, int index) {
    const std::string colour = call.text(argument);
    if (colour.size() != 7 || colour[0] != '#' ||
        colour.find_first_not_of("0123456789abcdefABCDEF", 1) != colour.npos) {
        throw Error(call.place, "'{}' is not a colour of the form #rrggbb", colour);
    }
    return std::stoi(colour.substr(1 + 2 * index, 2), nullptr, 16);
}

// A share of 0 gives the first colour and 1 the second. Black and white at 0.5 give 127.5 per
// channel, rounded to 128, thus #808080. Shares outside that range extrapolate, so the channels
// are clamped.
Value mix(const Call& call) {
    std::string colour = "#";
    for (int i = 0; i < 3; ++i) {
        const double mixed = std::lerp(channel(call, 0, i), channel(call, 1, i), call[2]);
        colour += fmt::format("{:02x}", std::clamp(std::lround(mixed), 0L, 255L));
    }
    return Value(colour);
}

struct Function {
    size_t argumentCount;
    Value (*run)(const Call&);
};

// Angles are in degrees, both as arguments and as results.
const std::unordered_map<std::string, Function> kFunctions = {
    {"floor", {1, [](const Call& c) { return Value(std::floor(c[0])); }}},
    {"ceil", {1, [](const Call& c) { return Value(std::ceil(c[0])); }}},
    {"round", {1, [](const Call& c) { return Value(std::round(c[0])); }}},
    {"abs", {1, [](const Call& c) { return Value(std::abs(c[0])); }}},
    {"sqrt", {1, [](const Call& c) { return Value(std::sqrt(c[0])); }}},
    {"sin", {1, [](const Call& c) { return Value(std::sin(c[0] * kRadiansPerDegree)); }}},
    {"cos", {1, [](const Call& c) { return Value(std::cos(c[0] * kRadiansPerDegree)); }}},
    {"acos", {1, [](const Call& c) { return Value(std::acos(c[0]) / kRadiansPerDegree); }}},
    {"atan2", {2, [](const Call& c) { return Value(std::atan2(c[0], c[1]) / kRadiansPerDegree); }}},
    {"pow", {2, [](const Call& c) { return Value(std::pow(c[0], c[1])); }}},
    {"min", {kAnyCount, extreme<std::less<>>}},
    {"max", {kAnyCount, extreme<std::greater<>>}},
    {"pad", {2, pad}},
    {"pick", {2, pick}},
    {"rand", {1, repeatableRandom}},
    {"mix", {3, mix}},
};

}  // namespace

Value callFunction(const std::string& name, const std::vector<Value>& arguments, const Place& place) {
    const auto found = kFunctions.find(name);
    if (found == kFunctions.end()) throw Error(place, "unknown function '{}'", name);
    const auto [count, run] = found->second;
    if (count != kAnyCount && count != arguments.size()) throw Error(place, "{} takes {} argument(s)", name, count);
    return run({arguments, place});
}

}  // namespace bake

/*
 * Turns the attribute texts of one element into typed values. The constructor lists the
 * attributes, and the typed readers fetch their text through take, which also marks it as read.
 * What cannot be parsed, or lies outside its range, goes through reject, so the caller sees it as
 * missing and can fall back on a default. complainOfUnread reports the unmarked ones and therefore
 * belongs after the last read.
 */
#include "engine/ui/loader/AttributeReader.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Nothing unless all of the text, blanks aside, is the number.
template <class T, class... Base>
std::optional<T> parse(std::string_view text, Base... base) {
    // from_chars takes neither leading blanks nor a plus sign. In an all-blank text the search
    // finds nothing, min cuts the offset to the length, and the empty rest fails to parse.
    text.remove_prefix(std::min(text.find_first_not_of(" +"), text.size()));
    text = text.substr(0, text.find_last_not_of(' ') + 1);
    T value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value, base...);
    // "12px" stops at the p, short of the end, and gives nothing.
    return error == std::errc{} && end == last ? std::optional(value) : std::nullopt;
}

}  // namespace

// The path is kept by reference and the attributes as views, so both the path and the element's
// text must outlive the reader.
AttributeReader::AttributeReader(XmlElement element, const std::string& path) : element_(element), path_(path) {
    for (const auto& [name, value] : element.attributes()) attributes_.push_back({name, value});
}

std::optional<std::string_view> AttributeReader::take(std::string_view name) {
    const auto found = std::ranges::find(attributes_, name, &Attribute::name);
    if (found == attributes_.end()) return std::nullopt;
    // Marked even when the value is empty or later rejected, so it is not reported as unknown too.
    found->read = true;
    // A macro's unused parameter leaves an empty attribute behind.
    return found->value.empty() ? std::nullopt : std::optional(found->value);
}

std::string AttributeReader::text(std::string_view name) {
    return std::string(take(name).value_or(""));
}

std::optional<int> AttributeReader::whole(std::string_view name) {
    const auto value = take(name);
    if (!value) return std::nullopt;
    const auto parsed = parse<int>(*value);
    return parsed ? parsed : reject(name, *value);
}

std::vector<float> AttributeReader::numbers(std::string_view name, std::size_t count, float least, float most) {
    const auto value = take(name);
    if (!value) return {};
    std::vector<float> list;
    bool sound = true;
    // Running up to the length itself gives a trailing comma one more, empty item, which fails to
    // parse: "1," is rejected rather than read as 1.
    for (std::size_t start = 0; start <= value->size();) {
        const std::size_t end = std::min(value->find(',', start), value->size());
        const auto parsed = parse<double>(value->substr(start, end - start));
        // One bad item spoils the whole list. Not-a-number fails both comparisons, and the range
        // is checked before the value is narrowed to float.
        sound = sound && parsed && *parsed >= least && *parsed <= most;
        list.push_back(sound ? static_cast<float>(*parsed) : 0);
        start = end + 1;
    }
    // "8" for four insets becomes 8, 8, 8, 8, while "8,8" is rejected. The braces copy the number,
    // as assign overwrites the element it comes from.
    if (list.size() == 1) list.assign(count, float{list.front()});
    if (sound && list.size() == count) return list;
    reject(name, *value);
    return {};
}

std::optional<float> AttributeReader::number(std::string_view name, float least, float most) {
    const auto list = numbers(name, 1, least, most);
    return list.empty() ? std::nullopt : std::optional(list[0]);
}

std::optional<Vec2> AttributeReader::pair(std::string_view name) {
    const auto list = numbers(name, 2, -kLargest, kLargest);
    return list.empty() ? std::nullopt : std::optional(Vec2{list[0], list[1]});
}

std::optional<Size> AttributeReader::size(std::string_view name) {
    const auto list = numbers(name, 2, 0, kLargest);
    return list.empty() ? std::nullopt : std::optional(Size{list[0], list[1]});
}

std::optional<Insets> AttributeReader::insets(std::string_view name) {
    const auto list = numbers(name, 4, 0, kLargest);
    return list.empty() ? std::nullopt : std::optional(Insets{list[0], list[1], list[2], list[3]});
}

std::optional<bool> AttributeReader::flag(std::string_view name) {
    const auto value = take(name);
    if (!value) return std::nullopt;
    if (value == "true" || value == "1") return true;
    if (value == "false" || value == "0") return false;
    return reject(name, *value);
}

std::optional<Color> AttributeReader::color(std::string_view name) {
    const auto value = take(name);
    if (!value) return std::nullopt;
    // take returns no empty value, so there is a first character to skip.
    const std::string_view digits = value->substr(1);
    const auto parsed = parse<std::uint32_t>(digits, 16);
    if (value->front() != '#' || !parsed || (digits.size() != 6 && digits.size() != 8)) return reject(name, *value);
    // Six digits get ff as the last channel: #102030 becomes 102030ff, split into 10, 20, 30 and
    // ff.
    const std::uint32_t rgba = digits.size() == 6 ? *parsed << 8 | 0xff : *parsed;
    const auto channel = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

int AttributeReader::indexIn(std::string_view name, std::initializer_list<std::string_view> names) {
    const auto value = take(name);
    if (!value) return 0;
    const auto* found = std::ranges::find(names, *value);
    if (found != names.end()) return static_cast<int>(found - names.begin());
    reject(name, *value);
    return 0;
}

// Returns nullopt so that a reader of any optional type can log and give up in one statement.
std::nullopt_t AttributeReader::reject(std::string_view name, std::string_view value) const {
    complain(fmt::format("cannot use {}=\"{}\"", name, value));
    return std::nullopt;
}

void AttributeReader::complain(std::string_view problem) const {
    logError("%s",
             fmt::format("{}: <{} name=\"{}\">: {}", path_, element_.name(), element_.text("name"), problem).c_str());
}

void AttributeReader::complainOfUnread() const {
    for (const Attribute& attribute : attributes_) {
        if (!attribute.read) complain(fmt::format("unknown attribute {}", attribute.name));
    }
}

}  // namespace engine

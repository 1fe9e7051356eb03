/*
 * Collects the sources of a table into one tree under the table's name, then prints each tree into
 * a job. Merge marks stay in the tree while sources are added, because later groups are matched by
 * them too; planning strips them, so it has to come after the last source.
 */
#include "bake/Tables.h"

#include <algorithm>

namespace bake {
namespace {

constexpr const char* kMergeMark = "t:merge";

// Moves `children` into `group`, joining marked groups with their like.
void merge(Element& group, std::vector<Element> children) {
    for (Element& child : children) {
        // An unmarked child is appended whole, and marks deeper inside it join nothing here.
        if (!child.find(kMergeMark)) {
            group.children.push_back(std::move(child));
            continue;
        }
        // The members are taken out before `child` is moved, so a group without its like starts
        // empty and its members are merged one by one as well.
        std::vector<Element> members = std::exchange(child.children, {});
        auto like = std::ranges::find_if(group.children, [&](const Element& other) {
            // The mark is among the attributes compared, so only groups marked with the same value
            // join. The order of attributes does not matter.
            return other.name == child.name && std::ranges::is_permutation(other.attributes, child.attributes);
        });
        merge(like != group.children.end() ? *like : group.children.emplace_back(std::move(child)), std::move(members));
    }
}

void removeMergeMarks(Element& element) {
    element.remove(kMergeMark);
    for (Element& child : element.children) removeMergeMarks(child);
}

// The game silently keeps the first entry of a key, which would hide the second author's mistake.
void requireDistinctKeys(const Element& group) {
    // The map belongs to one group, so the same key may appear in two different groups.
    std::map<std::string, Place> seen;
    for (const Element& entry : group.children) {
        requireDistinctKeys(entry);
        const std::string* key = entry.find("Key");
        if (!key) continue;
        const auto [first, fresh] = seen.emplace(*key, entry.place);
        if (!fresh) throw Error(entry.place, "the key '{}' is already given at {}", *key, first->second.text());
    }
}

// Base64 over the given alphabet.
std::string scramble(std::string_view text, std::string_view alphabet) {
    std::string result;
    for (size_t start = 0; start < text.size(); start += 3) {
        const std::string_view bytes = text.substr(start, 3);
        unsigned bits = 0;
        for (size_t i = 0; i < bytes.size(); ++i) bits |= static_cast<unsigned char>(bytes[i]) << (16 - 8 * i);
        // n bytes fill n + 1 characters and '=' pads the rest. The single byte 77 becomes 77 <<
        // 16, which gives the alphabet's entries 19 and 16 and then "==". The alphabet needs 64
        // characters.
        for (size_t i = 0; i < 4; ++i) result += i <= bytes.size() ? alphabet[bits >> (18 - 6 * i) & 63] : '=';
    }
    return result;
}

}  // namespace

void Tables::add(const std::string& table, Element source) {
    // The name and place of the root come from the first source; attributes of later sources are
    // set over earlier ones.
    Element& root = tables_.try_emplace(table, Element{.name = source.name, .place = source.place}).first->second;
    for (const auto& [name, value] : source.attributes) root.set(name, value);
    merge(root, std::move(source.children));
}

void Tables::plan(const std::string& scrambleAlphabet, Jobs& jobs) {
    for (auto& [name, root] : tables_) {
        removeMergeMarks(root);
        if (name == "LanguageConfig" || name == "ResourcesConfig") requireDistinctKeys(root);
        const std::string path = "config/" + name + ".xml";
        jobs.push_back(scrambleAlphabet.empty()
                           ? fileJob(root.place, path, root.print())
                           : fileJob(root.place, path + ".miwen", scramble(root.print(), scrambleAlphabet)));
    }
}

}  // namespace bake

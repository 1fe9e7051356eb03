// An XML tree held by value, in which every element remembers where it was written.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bake/Error.h"

namespace bake {

using Attributes = std::vector<std::pair<std::string, std::string>>;

struct Element {
    std::string name;  // empty for a run of text
    Attributes attributes;
    std::vector<Element> children;
    std::string text;
    Place place;

    static Element read(const std::filesystem::path& file);

    bool isText() const { return name.empty(); }
    const std::string* find(std::string_view attribute) const;
    std::string get(std::string_view attribute, std::string_view fallback = {}) const;
    const std::string& require(std::string_view attribute) const;
    double number(std::string_view attribute, double fallback) const;
    void set(const std::string& attribute, std::string value);
    bool remove(std::string_view attribute);

    // The element as indented XML.
    std::string print() const;
};

}  // namespace bake

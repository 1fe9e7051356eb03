// Reads the attributes of one element of a layout file. What makes no sense is logged and reads as absent.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "engine/core/Xml.h"
#include "engine/gfx/Paint.h"

namespace engine {

class AttributeReader {
public:
    AttributeReader(XmlElement element, const std::string& path);

    XmlElement element() const { return element_; }
    const std::string& path() const { return path_; }

    std::string text(std::string_view name);
    std::optional<int> whole(std::string_view name);
    std::optional<float> number(std::string_view name, float least = -kLargest, float most = kLargest);
    std::optional<Vec2> pair(std::string_view name);
    std::optional<Size> size(std::string_view name);
    std::optional<Insets> insets(std::string_view name);
    std::optional<bool> flag(std::string_view name);
    std::optional<Color> color(std::string_view name);

    // The enumerator whose place in `names` the attribute's text has; the first when there is none.
    template <class Enum>
    Enum choice(std::string_view name, std::initializer_list<std::string_view> names) {
        return static_cast<Enum>(indexIn(name, names));
    }

    void complain(std::string_view problem) const;
    // An attribute that nothing has asked for is most likely a slip of the pen.
    void complainOfUnread() const;

    static constexpr float kLargest = 1e6f;

private:
    struct Attribute {
        std::string_view name;
        std::string_view value;
        bool read = false;
    };

    std::optional<std::string_view> take(std::string_view name);
    // Empty unless there are `count` numbers, or one that stands for them all.
    std::vector<float> numbers(std::string_view name, std::size_t count, float least, float most);
    int indexIn(std::string_view name, std::initializer_list<std::string_view> names);
    std::nullopt_t reject(std::string_view name, std::string_view value) const;

    XmlElement element_;
    const std::string& path_;
    std::vector<Attribute> attributes_;
};

}  // namespace engine

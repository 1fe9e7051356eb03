// Read-only XML, with entities expanded and white space kept.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

namespace engine {

// The conversions behind XmlElement::read. A module adds its own types by overloading this beside them.
void fromText(std::string_view text, int& value);
void fromText(std::string_view text, float& value);
void fromText(std::string_view text, std::string& value);

// A view of one element, valid while its document lives. A null element has no name, attributes or children.
class XmlElement {
public:
    using Attribute = std::pair<std::string_view, std::string_view>;

    explicit XmlElement(const tinyxml2::XMLElement* element = nullptr) : element_(element) {}
    explicit operator bool() const { return element_ != nullptr; }

    std::string_view name() const;
    // The text between the tags.
    std::string_view content() const;

    // Child elements in document order: all of them, or those of one name.
    std::vector<XmlElement> children(const char* name = nullptr) const;
    XmlElement child(const char* name = nullptr) const;

    std::vector<Attribute> attributes() const;
    bool has(const char* attribute) const;
    // An attribute's text; empty when absent.
    std::string_view text(const char* attribute) const;

    // Converts an attribute into `value`, which keeps its default when the attribute is absent.
    template <class T>
    void read(const char* attribute, T& value) const {
        if (has(attribute)) fromText(text(attribute), value);
    }

    template <class T>
    T get(const char* attribute, T fallback = {}) const {
        read(attribute, fallback);
        return fallback;
    }

private:
    const tinyxml2::XMLElement* element_;
};

class XmlDocument {
public:
    explicit XmlDocument(std::string_view text);
    XmlDocument(XmlDocument&&) noexcept;
    ~XmlDocument();

    // Null when the text is empty or not well-formed.
    XmlElement root() const;

private:
    std::unique_ptr<tinyxml2::XMLDocument> document_;
};

}  // namespace engine

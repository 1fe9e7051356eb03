/*
 * Wraps tinyxml2 so that lookups can be chained without tests: on a null element the accessors
 * answer with empty text, an empty list or another null view. The views and the strings they
 * return point into the parsed document, which XmlDocument owns.
 */
#include "engine/core/Xml.h"

#include <tinyxml2.h>

#include "engine/core/Numbers.h"

namespace engine {
namespace {

// Building a string_view from a null pointer is undefined, and tinyxml2 returns null for an absent
// text or attribute.
std::string_view orEmpty(const char* text) {
    return text ? text : "";
}

}  // namespace

void fromText(std::string_view text, int& value) {
    value = parseInt(text);
}

void fromText(std::string_view text, float& value) {
    value = parseFloat(text);
}

void fromText(std::string_view text, std::string& value) {
    value = text;
}

std::string_view XmlElement::name() const {
    return orEmpty(element_ ? element_->Name() : nullptr);
}

std::string_view XmlElement::content() const {
    return orEmpty(element_ ? element_->GetText() : nullptr);
}

std::vector<XmlElement> XmlElement::children(const char* name) const {
    std::vector<XmlElement> found;
    // A null name matches every element in both tinyxml2 calls.
    for (auto* next = child(name).element_; next; next = next->NextSiblingElement(name)) found.emplace_back(next);
    return found;
}

XmlElement XmlElement::child(const char* name) const {
    return XmlElement(element_ ? element_->FirstChildElement(name) : nullptr);
}

std::vector<XmlElement::Attribute> XmlElement::attributes() const {
    std::vector<Attribute> found;
    for (auto* next = element_ ? element_->FirstAttribute() : nullptr; next; next = next->Next()) {
        found.emplace_back(next->Name(), next->Value());
    }
    return found;
}

bool XmlElement::has(const char* attribute) const {
    return element_ && element_->FindAttribute(attribute);
}

std::string_view XmlElement::text(const char* attribute) const {
    return orEmpty(element_ ? element_->Attribute(attribute) : nullptr);
}

XmlDocument::XmlDocument(std::string_view text)
    : document_(std::make_unique<tinyxml2::XMLDocument>(true, tinyxml2::PRESERVE_WHITESPACE)) {
    document_->Parse(text.data(), text.size());
}

// Defined here because unique_ptr needs the complete tinyxml2 type to delete it, and the header
// only declares that type.
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument::~XmlDocument() = default;

XmlElement XmlDocument::root() const {
    // After a parse error the elements read so far are withheld too.
    return XmlElement(document_->Error() ? nullptr : document_->RootElement());
}

}  // namespace engine

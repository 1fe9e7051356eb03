/*
 * Copies an XML document into a tree of plain values, and prints such a tree as XML again. read()
 * lets tinyxml2 parse the file, and convert() then walks the nodes and takes over their strings,
 * so the tree outlives the parser's document. The places in one tree share a single file name.
 * Lookups and changes work on one ordered list of attributes, and printing follows that order.
 */
#include "bake/Element.h"

#include <tinyxml2.h>

#include <algorithm>

#include "bake/Expression.h"

namespace bake {
namespace {

// Recurses once per level of nesting. Nodes that are neither elements nor text, such as comments,
// are left out.
Element convert(const tinyxml2::XMLElement& source, const Place& file) {
    Element element{.name = source.Name(), .place = {file.file, source.GetLineNum()}};
    for (auto* attribute = source.FirstAttribute(); attribute; attribute = attribute->Next()) {
        element.attributes.emplace_back(attribute->Name(), attribute->Value());
    }
    for (auto* child = source.FirstChild(); child; child = child->NextSibling()) {
        if (child->ToElement()) {
            element.children.push_back(convert(*child->ToElement(), file));
        } else if (child->ToText()) {
            // The name stays empty, which is how isText() knows a run of text.
            element.children.push_back({.text = child->Value(), .place = {file.file, child->GetLineNum()}});
        }
    }
    return element;
}

void printTo(tinyxml2::XMLPrinter& printer, const Element& element) {
    if (element.isText()) return printer.PushText(element.text.c_str());
    printer.OpenElement(element.name.c_str());
    for (const auto& [name, value] : element.attributes) printer.PushAttribute(name.c_str(), value.c_str());
    for (const Element& child : element.children) printTo(printer, child);
    printer.CloseElement();
}

}  // namespace

Element Element::read(const std::filesystem::path& file) {
    Place place = Place::startOf(file);
    tinyxml2::XMLDocument document;
    if (document.LoadFile(file.c_str()) != tinyxml2::XML_SUCCESS) {
        place.line = std::max(1, document.ErrorLineNum());
        throw Error(place, "malformed XML ({})", document.ErrorName());
    }
    const tinyxml2::XMLElement* root = document.RootElement();
    // tinyxml2 itself accepts several top-level elements, and a document of comments alone has no
    // root.
    if (!root || root->NextSiblingElement()) throw Error(place, "a source holds exactly one root element");
    return convert(*root, place);
}

// The pointer leads into `attributes`, so it is valid only until an attribute is added or removed.
const std::string* Element::find(std::string_view attribute) const {
    for (const auto& [key, value] : attributes) {
        if (key == attribute) return &value;
    }
    return nullptr;
}

std::string Element::get(std::string_view attribute, std::string_view fallback) const {
    const std::string* value = find(attribute);
    return value ? *value : std::string(fallback);
}

const std::string& Element::require(std::string_view attribute) const {
    if (const std::string* value = find(attribute)) return *value;
    throw Error(place, "<{}> needs the attribute '{}'", name, attribute);
}

// The fallback covers a missing attribute only: one that is present but not a number throws.
double Element::number(std::string_view attribute, double fallback) const {
    const std::string* value = find(attribute);
    return value ? Value(*value).number(place) : fallback;
}

// A known attribute keeps its position in the list, and a new one goes to the end.
void Element::set(const std::string& attribute, std::string value) {
    for (auto& [key, old] : attributes) {
        if (key != attribute) continue;
        old = std::move(value);
        return;
    }
    attributes.emplace_back(attribute, std::move(value));
}

bool Element::remove(std::string_view attribute) {
    return std::erase_if(attributes, [&](const auto& entry) { return entry.first == attribute; }) > 0;
}

std::string Element::print() const {
    tinyxml2::XMLPrinter printer;
    printTo(printer, *this);
    return printer.CStr();
}

}  // namespace bake

// Expands the template language that tables, layouts, pictures and sounds share; see docs/content.md.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>

#include "bake/Element.h"

namespace bake {

// Safe to use from several threads. Each file is parsed once, however often it is included.
class Templates {
public:
    explicit Templates(std::filesystem::path contentFolder) : contentFolder_(std::move(contentFolder)) {}

    Element expand(const std::filesystem::path& source);

    // The unexpanded root of the file that an include written at `place` names.
    const Element& included(const std::string& file, const Place& place);

private:
    std::filesystem::path contentFolder_;
    std::mutex mutex_;
    std::map<std::filesystem::path, Element> includes_;
};

}  // namespace bake

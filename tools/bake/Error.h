// A fault in the content, told as "file:line: what is wrong".
#pragma once

#include <fmt/core.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace bake {

struct Place {
    std::shared_ptr<const std::string> file;
    int line = 1;

    static Place startOf(std::string file) { return {std::make_shared<const std::string>(std::move(file))}; }
    std::string text() const { return fmt::format("{}:{}", *file, line); }
};

class Error : public std::runtime_error {
public:
    template <typename... Args>
    Error(const Place& place, fmt::format_string<Args...> format, Args&&... args)
        : runtime_error(place.text() + ": error: " + fmt::format(format, std::forward<Args>(args)...)) {}

    // The same fault, with the place that led to it.
    Error from(const Place& place) const { return Error(fmt::format("{}\n{}: note: from here", what(), place.text())); }

private:
    explicit Error(const std::string& message) : runtime_error(message) {}
};

}  // namespace bake

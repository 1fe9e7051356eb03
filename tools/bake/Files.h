// Whole-file reading and writing that throws on failure.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace bake {

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, std::string_view contents);

}  // namespace bake

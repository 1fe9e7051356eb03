/*
 * Moves whole files between disk and memory as raw bytes, and throws with the path when opening or
 * writing fails.
 */
#include "bake/Files.h"

#include <fstream>
#include <sstream>

namespace bake {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

void writeFile(const std::filesystem::path& path, std::string_view contents) {
    std::ofstream file(path, std::ios::binary);
    // Flushing here brings a late write error to light, which the destructor would swallow.
    if (!(file << contents).flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace bake

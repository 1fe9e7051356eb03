// Where the game's files are. The host names the two folders once, before any thread reads them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

void setAssetFolder(std::string folder);
void setWritableFolder(std::string folder);

// A relative path is looked for in the asset folder; an absolute one stands as it is.
std::string fullPath(std::string_view path);
bool exists(std::string_view path);
// The whole file, or nothing when it cannot be read.
std::optional<std::string> read(std::string_view path);

// The full path of a file in the writable folder.
std::string writablePath(std::string_view name);
// Writes the file so that a crash leaves either the old contents or the new.
bool replace(const std::string& fullPath, std::string_view contents);

}  // namespace engine::files

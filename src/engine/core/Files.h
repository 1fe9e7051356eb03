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
// Writes the file aside in its folder, syncs it, renames it over the old one and syncs the folder, so that a crash, a
// power cut or a refused write leaves either the old contents, whole, or the new.
bool replace(const std::string& fullPath, std::string_view contents);

}  // namespace engine::files

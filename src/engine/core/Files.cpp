/*
 * Resolves names against two folders and reads or replaces whole files. Reading goes through the
 * asset folder, while replacing takes a path that is already full, such as one from the writable
 * folder. A replacement is built under a second name and takes the real name only when its bytes
 * are on disk.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace engine::files {
namespace {

std::filesystem::path assetFolder;
std::filesystem::path writableFolder;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File open(const std::string& path, const char* mode) {
    return {std::fopen(path.c_str(), mode), std::fclose};
}

// A rename is lasting only once the folder that holds the name is on disk too. Some file systems cannot sync a
// folder; the file is in place all the same.
void syncFolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has an empty parent, which here means the current folder.
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

void setAssetFolder(std::string folder) {
    assetFolder = std::move(folder);
}

void setWritableFolder(std::string folder) {
    writableFolder = std::move(folder);
}

std::string fullPath(std::string_view path) {
    return assetFolder / path;
}

bool exists(std::string_view path) {
    // With an error code to fill, the check answers false on a failure instead of throwing.
    std::error_code ignored;
    return std::filesystem::is_regular_file(fullPath(path), ignored);
}

std::optional<std::string> read(std::string_view path) {
    const File file = open(fullPath(path), "rb");
    if (!file) return std::nullopt;
    std::string contents;
    char block[16384];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file.get())) contents.append(block, count);
    // A count of zero ends the loop both at the end of the file and on an error, and only this
    // tells them apart.
    if (std::ferror(file.get())) return std::nullopt;
    return contents;
}

std::string writablePath(std::string_view name) {
    return writableFolder / name;
}

bool replace(const std::string& fullPath, std::string_view contents) {
    const std::string draft = fullPath + ".new";
    const File file = open(draft, "wb");
    if (!file) return false;
    // The order matters: the flush moves stdio's buffer to the system and the sync moves that to
    // disk. If the rename came first, a power cut could leave the real name on an incomplete file.
    const bool written = std::fwrite(contents.data(), 1, contents.size(), file.get()) == contents.size() &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    if (written && std::rename(draft.c_str(), fullPath.c_str()) == 0) {
        syncFolderOf(fullPath);
        return true;
    }
    std::remove(draft.c_str());
    return false;
}

}  // namespace engine::files

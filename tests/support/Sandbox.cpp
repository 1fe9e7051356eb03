/*
 * Makes a fresh temporary folder with asset and save folders in it, points the engine's files and
 * log at them and at this object, and on destruction detaches the log and deletes the folder.
 */
#include "support/Sandbox.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace pelmora::test {
namespace fs = std::filesystem;

Sandbox::Sandbox() : root_(fs::temp_directory_path() / "pelmora-test-XXXXXX") {
    // mkdtemp replaces the X's of root_ in place, so assetFolder() and saveFolder() give real
    // paths only from here on.
    if (!mkdtemp(root_.data())) std::abort();
    fs::create_directory(assetFolder());
    fs::create_directory(saveFolder());
    engine::files::setAssetFolder(assetFolder());
    engine::files::setWritableFolder(saveFolder());
    engine::setLogSink([this](engine::LogLevel, std::string_view line) {
        const std::lock_guard lock(logMutex_);
        log_.append(line).push_back('\n');
    });
}

Sandbox::~Sandbox() {
    // The sink captures this, so it must be gone before the mutex and the text it writes to are.
    engine::setLogSink({});
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

void Sandbox::addAsset(const std::string& path, std::string_view contents) const {
    const fs::path file = fs::path(assetFolder()) / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
}

std::string Sandbox::log() const {
    const std::lock_guard lock(logMutex_);
    return log_;
}

}  // namespace pelmora::test

#include "engine/platform/Runtime.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <malloc.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/platform/Http.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Permissions alone do not tell, as on a full disk or for the superuser.
bool takesFiles(const std::string& folder) {
    std::string probe = folder + "/.probe-XXXXXX";
    const int file = mkstemp(probe.data());
    if (file < 0) return false;
    close(file);
    unlink(probe.c_str());
    return true;
}

std::string absolute(const std::string& folder) {
    std::error_code ignored;
    return fs::absolute(folder, ignored);
}

// Left to itself the allocator keeps freed blocks the size of a decoded sheet, and does so for each loading thread.
void limitSpareMemory() {
#ifdef __GLIBC__
    constexpr int kLargeBytes = 1 << 20;
    constexpr int kSpareBytes = 16 << 20;  // with much less, every frame gives pages back and takes them again
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, kLargeBytes);
    mallopt(M_TRIM_THRESHOLD, kSpareBytes);
#endif
}

}  // namespace

namespace {
bool spareMemoryIsWanted = false;

// One run to a process, and its end is asked for from within the application, which knows no runtime.
bool runEnded = false;
Failure runFailure;
}  // namespace

void endRun(Failure failure) {
    if (std::exchange(runEnded, true)) return;
    runFailure = std::move(failure);
}

void returnSpareMemorySoon() {
    spareMemoryIsWanted = true;
}

void frameShown() {
#ifdef __GLIBC__
    if (std::exchange(spareMemoryIsWanted, false)) malloc_trim(0);
#endif
}

Runtime::Runtime(std::unique_ptr<Application> application) : application_(std::move(application)) {
    runEnded = false;
    runFailure.reset();
}

Runtime::~Runtime() {
    stage().runScene(nullptr);
    application_.reset();
    layouts::purge();
    spriteFrames().clear();
    textures().clear();
    if (lockedFolder_ >= 0) close(lockedFolder_);
}

Failure Runtime::checkAssets(const std::string& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) return fmt::format("the assets folder is missing: {}", folder);
    if (fs::is_empty(folder, error) || error)
        return fmt::format("the assets folder is empty or unreadable: {}", folder);
    return {};
}

Failure Runtime::start(const RuntimeOptions& options) {
    if (auto failure = checkAssets(options.assetFolder)) return failure;
    if (auto failure = claimSaveFolder(options.saveFolder)) return failure;
    files::setAssetFolder(absolute(options.assetFolder));
    files::setWritableFolder(absolute(options.saveFolder));
    limitSpareMemory();
    settings().open();
    http::setServer(options.server);
    return application_->start(options.windowPixels);
}

void Runtime::setInBackground(bool inBackground) {
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    if (inBackground) {
        stage().touches().cancelAll();
        application_->enterBackground();
        stage().closeStep();
    } else {
        application_->enterForeground();
    }
}

bool Runtime::askToEnd() {
    if (runEnded) return true;
    if (application_->mayEnd()) {
        endRun();
        return true;
    }
    // What the application asks must be seen.
    setInBackground(false);
    return false;
}

void Runtime::endNow() {
    if (runEnded) return;
    application_->mustEnd();
    endRun();
}

bool Runtime::hasEnded() const {
    return runEnded;
}

Failure Runtime::endFailure() const {
    return runFailure;
}

// The lock is on the folder itself, so it leaves no file behind and ends with the process however that ends.
Failure Runtime::claimSaveFolder(const std::string& folder) {
    const auto unwritable = [&](const std::string& reason) {
        return fmt::format("cannot write to the save folder {}: {}", folder, reason);
    };
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return unwritable(error.message());
    lockedFolder_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lockedFolder_ < 0) return unwritable(std::strerror(errno));
    if (flock(lockedFolder_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        return fmt::format("another copy is already running on the save folder {}", folder);
    }
    if (!takesFiles(folder)) return unwritable(std::strerror(errno));
    return {};
}

}  // namespace engine

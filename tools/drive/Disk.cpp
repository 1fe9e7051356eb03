// Commands that make the save folder fail under the running game.
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "drive/Driver.h"
#include "engine/core/Files.h"

namespace drive {
namespace {

namespace fs = std::filesystem;

// A size limit of nothing fails every write to a file, as a full disk does.
void setFull(bool full) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = full ? 0 : limit.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limit);
}

void setReadOnly(bool readOnly) {
    fs::permissions(engine::files::writablePath(""), fs::perms::owner_write,
                    readOnly ? fs::perm_options::remove : fs::perm_options::add);
}

void setDisk(Driver&, const Arguments& arguments) {
    const std::string& state = arguments.word(0);
    if (state != "full" && state != "readonly" && state != "sound") throw Error("say full, readonly or sound");
    setFull(state == "full");
    setReadOnly(state == "readonly");
}

const Commands commands{
    {"disk STATE", "set-up: makes the save folder full, readonly (which does not bind root) or sound again", setDisk},
};

}  // namespace
}  // namespace drive

// Commands that make the save folder fail under the running game.
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "drive/Driver.h"
#include "drive/Nodes.h"
#include "engine/core/Files.h"
#include "engine/scene/Stage.h"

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

std::string saveFolder() {
    return engine::files::writablePath("");
}

void setReadOnly(bool readOnly) {
    fs::permissions(saveFolder(), fs::perms::owner_write, readOnly ? fs::perm_options::remove : fs::perm_options::add);
}

void setDisk(Driver&, const Arguments& arguments) {
    const std::string& state = arguments.word(0);
    if (state != "full" && state != "readonly" && state != "gone" && state != "sound")
        throw Error("say full, readonly, gone or sound");
    if (state == "gone") {
        // The game's worker may be making a file in there meanwhile.
        std::error_code error;
        for (int tries = 0; tries < 100 && fs::exists(saveFolder()); ++tries) fs::remove_all(saveFolder(), error);
        if (fs::exists(saveFolder())) throw Error("cannot remove {}: {}", saveFolder(), error.message());
        return;
    }
    // A folder that was gone comes back empty.
    fs::create_directories(saveFolder());
    setFull(state == "full");
    setReadOnly(state == "readonly");
}

// The save file itself, while the game holds it open.
void changeSave(Driver&, const Arguments& arguments) {
    const std::string& change = arguments.word(0);
    const fs::path save = engine::files::writablePath("Pelmora.db");
    std::error_code error;
    if (change == "delete") {
        fs::remove(save, error);
    } else if (change == "move") {
        fs::rename(save, save.string() + ".moved", error);
    } else {
        throw Error("say delete or move");
    }
    if (error) throw Error("cannot {} {}: {}", change, save.string(), error.message());
}

// The tips that the save gives are what tells the player of its troubles.
void expectTip(Driver& driver, const Arguments& arguments) {
    const std::string text = arguments.rest(0);
    const auto shown = [&] {
        return searchVisible(*engine::stage().scene(), [&](engine::Node& node) {
            const auto label = textOf(node);
            return label && label->find(text) != std::string::npos;
        });
    };
    if (!driver.stepUntil(shown)) throw Error("no text shows {}", text);
}

const Commands commands{
    {"disk STATE",
     "set-up: makes the save folder full, readonly (which does not bind root), gone, or sound again (and there)",
     setDisk},
    {"told TEXT...", "steps until a text shows that holds those words, such as a tip; fails after 2000 frames",
     expectTip},
    {"save CHANGE", "set-up: deletes the save file under the running game, or moves it away beside itself", changeSave},
};

}  // namespace
}  // namespace drive

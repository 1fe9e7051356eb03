/*
 * Starts the desktop program: it sets defaults, lets the command line override them, and hands a
 * new GameApplication to the desktop host. Any failure becomes one line on stderr and a failing
 * exit status.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <random>

#include "app/GameApplication.h"
#include "app/Options.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/DesktopHost.h"

namespace {

// Empty when the user has no home.
std::string usualSaveFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over and HOME is used instead. With /data the saves go to
    // /data/pelmora.
    if (data && *data == '/') return fmt::format("{}/pelmora", data);
    const char* home = std::getenv("HOME");
    return home && *home ? fmt::format("{}/.local/share/pelmora", home) : "";
}

int fail(std::string_view reason) {
    fmt::print(stderr, "pelmora: {}\n", reason);
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    // The usual folder is filled in before parsing, so that --save-dir can replace it.
    engine::DesktopOptions options{{.saveFolder = usualSaveFolder()}, "Pelmora"};
    bool verbose = false;

    CLI::App command("Pelmora, a side-scrolling action RPG.", "pelmora");
    pelmora::addRuntimeOptions(command, options);
    command.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    command.add_flag("--verbose", verbose, "Show the routine log");
    command.set_version_flag("--version", "Pelmora " VERSION_NAME);
    if (const auto status = pelmora::parseOptions(command, argc, argv)) return *status;
    // Checked only after parsing, so --help still works for a user without a home, and --save-dir
    // can supply the folder.
    if (options.saveFolder.empty()) return fail("there is no save folder: name one with --save-dir");

    engine::setLogVerbose(verbose);
    engine::seedRandom(std::random_device()());
    const auto failure = engine::runOnDesktop(options, std::make_unique<pelmora::GameApplication>());
    return failure ? fail(*failure) : EXIT_SUCCESS;
}

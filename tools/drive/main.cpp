// pelmora-drive: plays the game from a script, with no display and as fast as it can. See docs/driver.md.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "app/Options.h"
#include "drive/Driver.h"

namespace drive {
namespace {

// Everything that a restart carries over.
struct Run : DriverOptions {
    std::string script;
    int linesRead = 0;
    bool saveIsTemporary = false;
};

// The script is always read from standard input, unbuffered, so that after a restart it goes on where it stopped.
void openScript(const Run& run) {
    if (run.linesRead == 0 && run.script != "-" && !std::freopen(run.script.c_str(), "r", stdin)) {
        throw Error("cannot read {}: {}", run.script, std::strerror(errno));
    }
    std::setvbuf(stdin, nullptr, _IONBF, 0);
}

std::optional<std::string> readLine() {
    std::string line;
    for (int next; (next = std::getchar()) != '\n'; line += static_cast<char>(next)) {
        if (next != EOF) continue;
        if (std::ferror(stdin)) throw Error("cannot read the script: {}", std::strerror(errno));
        if (line.empty()) return std::nullopt;
        break;
    }
    line.erase(line.find_last_not_of(" \t\r") + 1);
    return line.erase(0, line.find_first_not_of(" \t"));
}

void makeTemporarySaveFolder(Run& run) {
    run.saveFolder = std::filesystem::temp_directory_path() / "pelmora-drive-XXXXXX";
    if (!mkdtemp(run.saveFolder.data())) throw Error("cannot make {}: {}", run.saveFolder, std::strerror(errno));
    run.saveIsTemporary = true;
}

// A new process, so that nothing survives but what was saved.
void restart(const Run& run, const Driver& driver) {
    std::vector<std::string> words{"pelmora-drive",
                                   "--assets",
                                   run.assetFolder,
                                   "--save-dir",
                                   run.saveFolder,
                                   "--window",
                                   fmt::format("{}x{}", run.windowPixels.width, run.windowPixels.height),
                                   "--seed",
                                   std::to_string(run.seed + 1),
                                   "--clock-millis",
                                   std::to_string(driver.clockMillis()),
                                   "--lines-read",
                                   std::to_string(run.linesRead)};
    if (!run.server.empty()) words.push_back("--server=" + run.server);
    if (run.verbose) words.emplace_back("--verbose");
    if (run.saveIsTemporary) words.emplace_back("--temporary-save");
    for (const std::string& text : driver.allowed()) words.push_back("--allow=" + text);
    words.push_back(run.script);

    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    execv("/proc/self/exe", argv.data());
    throw Error("cannot restart: {}", std::strerror(errno));
}

// What a script may still do once the game has ended: look at how, change the disk, and start it again.
bool worksWithoutGame(const std::string& line) {
    const std::string name = line.substr(0, line.find(' '));
    return name == "ended" || name == "restart" || name == "disk" || name == "save" || name == "allow";
}

void runLine(const Run& run, Driver& driver, const std::string& line) {
    try {
        if (driver.hasEnded() && !worksWithoutGame(line)) throw Error("the game has ended");
        runCommand(driver, line);
        std::fflush(stdout);
        if (driver.isRestartAsked()) driver.shutDown();
        // What the start logged waits for the first other command, so that a script can allow it.
        if (!line.starts_with("allow")) driver.checkLog();
        if (driver.isRestartAsked()) restart(run, driver);
    } catch (const Error& error) {
        std::string reason = error.what();
        try {
            driver.checkLog();
        } catch (const Error& logged) {
            reason += fmt::format("\n  {}", logged.what());
        }
        throw Error("{}:{}: {}\n  {}", run.script, run.linesRead, line, reason);
    }
}

void play(Run& run) {
    openScript(run);
    if (run.saveFolder.empty()) makeTemporarySaveFolder(run);
    Driver driver(run);
    while (const auto line = readLine()) {
        ++run.linesRead;
        if (!line->empty() && !line->starts_with('#')) runLine(run, driver, *line);
    }
    driver.shutDown();
    driver.checkLog();
}

std::string commandList() {
    std::string text = "Commands:";
    for (const auto& [name, command] : allCommands())
        text += fmt::format("\n  {:<27} {}", command.usage, command.purpose);
    return text;
}

void addOptions(CLI::App& command, Run& run) {
    command.add_option("SCRIPT", run.script, "One command to a line; - reads standard input")->required();
    pelmora::addRuntimeOptions(command, run);
    command.add_option("--seed", run.seed, "Seeds every random source (default: 1)");
    command.add_flag("--verbose", run.verbose, "Show the routine log");
    command.footer(commandList());

    // Unlisted: how a restart hands over.
    command.add_option("--clock-millis", run.clockMillis)->group("");
    command.add_option("--lines-read", run.linesRead)->group("");
    command.add_option("--allow", run.allowed)->allow_extra_args(false)->group("");
    command.add_flag("--temporary-save", run.saveIsTemporary)->group("");
}

}  // namespace
}  // namespace drive

int main(int argc, char** argv) {
    drive::Run run;
    CLI::App command("Plays Pelmora from a script. With no --save-dir it starts on a fresh one.", "pelmora-drive");
    drive::addOptions(command, run);
    if (const auto status = pelmora::parseOptions(command, argc, argv)) return *status;

    // Days begin at the same moment on every machine.
    setenv("TZ", "UTC", true);
    tzset();

    int status = EXIT_SUCCESS;
    try {
        drive::play(run);
    } catch (const drive::Error& error) {
        fmt::print(stderr, "pelmora-drive: {}\n", error.what());
        status = EXIT_FAILURE;
    }
    std::error_code ignored;
    if (run.saveIsTemporary) std::filesystem::remove_all(run.saveFolder, ignored);
    return status;
}

// The game as a program: how it refuses to start, and how it ends.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "Process.h"
#include "support/Sandbox.h"

namespace pelmora::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// These are options of env, which must stand before any NAME=value, so further variables are
// appended after them.
constexpr const char* kNoDisplay = "-u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER";
// No window appears, and the audio driver's name matches none, so the game has to run without
// sound.
constexpr const char* kUnseenAndSilent = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=no-such-driver";
// Tests wait for this text before they send a signal, since one sent earlier would meet a game
// still in its start.
constexpr const char* kStarted = "running in a window";

// A status above 0 rules out both success and the -1 that finish() gives for a crash. finish() has
// to come first, as it reads the output to its end; the single line break then shows that the
// reason is all that was said.
void expectRefusal(Process&& game, const std::string& reason) {
    EXPECT_GT(game.finish(), 0) << game.output();
    EXPECT_THAT(game.output(), HasSubstr(reason));
    EXPECT_EQ(std::ranges::count(game.output(), '\n'), 1) << game.output();
}

TEST(GameProgramTest, BadInputGivesOneLineAndChangesNothing) {
    const Sandbox sandbox;
    const struct {
        std::string arguments;
        std::string reason;
        // Cases that name no environment can open a window, so their refusal comes from the
        // arguments alone; only the last case takes the display away.
        std::string environment = kUnseenAndSilent;
    } cases[] = {
        {"--fly", "--fly"},
        {"--window", "--window"},
        {"--window 800", "800"},
        {"--window 0x600", "0x600"},
        {"--assets /no/such/folder", "/no/such/folder"},
        {"--assets " + sandbox.assetFolder(), sandbox.assetFolder()},
        {"--save-dir /proc/pelmora", "/proc/pelmora"},
        {"--save-dir /proc/sys", "/proc/sys"},
        {"--save-dir /dev/null", "/dev/null"},
        {"", "no display", kNoDisplay},
    };
    for (const auto& [arguments, reason, environment] : cases) {
        SCOPED_TRACE(arguments);
        // The data folder points into the sandbox, so a save made at the default place would show
        // up in the check for emptiness below.
        expectRefusal(Process("pelmora " + arguments, environment + " XDG_DATA_HOME=" + sandbox.saveFolder()), reason);
        EXPECT_TRUE(fs::is_empty(sandbox.saveFolder()));
    }
}

TEST(GameProgramTest, RefusesASaveItCannotReadAndLeavesItAsItWas) {
    const Sandbox sandbox;
    const std::string save = sandbox.saveFolder() + "/Pelmora.db";
    for (const std::string bytes : {"x", "not a save\n"}) {
        SCOPED_TRACE(bytes);
        // Written anew for each case and in binary, so that the comparison at the end is byte for
        // byte.
        std::ofstream(save, std::ios::binary | std::ios::trunc) << bytes;
        expectRefusal(Process("pelmora --save-dir " + sandbox.saveFolder(), kUnseenAndSilent), save);
        std::ifstream file(save, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), bytes);
    }
}

TEST(GameProgramTest, SaysWhyANewSaveCannotBeMadeOnAFullDiskAndLeavesNoFile) {
    const Sandbox sandbox;
    const std::string save = sandbox.saveFolder() + "/Pelmora.db";
    // A limit on the size of files fails every write, as a full disk does.
    const std::string fullDisk = fmt::format("{} sh -c 'ulimit -f 0; exec \"$0\" \"$@\"'", kUnseenAndSilent);
    // env starts the shell, which receives the program's path as $0 and its arguments as $@; exec
    // then puts the game in the shell's place under the limit. The reason is the system's own text
    // for the error EFBIG.
    expectRefusal(Process("pelmora --save-dir " + sandbox.saveFolder(), fullDisk), "File too large");
    EXPECT_FALSE(fs::exists(save));
    EXPECT_FALSE(fs::exists(save + ".new"));

    // The same folder without the limit must now work, which shows that the failed attempt left
    // nothing in the way.
    Process game("pelmora --verbose --save-dir " + sandbox.saveFolder(), kUnseenAndSilent);
    ASSERT_TRUE(game.waitFor(kStarted)) << game.output();
    game.signal(SIGTERM);
    EXPECT_EQ(game.finish(), 0) << game.output();
    EXPECT_GT(fs::file_size(save), 0u);
}

TEST(GameProgramTest, ASignalWaitsUntilTheSaveCanBeMadeAgain) {
    const Sandbox sandbox;
    Process game("pelmora --verbose --save-dir " + sandbox.saveFolder(), kUnseenAndSilent);
    ASSERT_TRUE(game.waitFor(kStarted)) << game.output();
    // With its folder gone the game cannot save when the signal comes, so it has to ask instead of
    // ending.
    fs::remove_all(sandbox.saveFolder());
    game.signal(SIGTERM);
    // The folder may only come back after the question has appeared; restored sooner, the save
    // could succeed at once and the wait would go untested.
    ASSERT_TRUE(game.waitFor("the player is asked")) << game.output();

    fs::create_directories(sandbox.saveFolder());
    EXPECT_EQ(game.finish(), 0) << game.output();
    EXPECT_THAT(game.output(), HasSubstr("All that was played is saved"));
    EXPECT_GT(fs::file_size(sandbox.saveFolder() + "/Pelmora.db"), 0u);
}

// No one may be there to answer the question after a signal: the game ends as quitting anyway does, well before the
// signal's own grace would end it.
TEST(GameProgramTest, ASignalThatNoOneAnswersEndsTheGameBadlyWithAWordOnWhatIsLost) {
    const Sandbox sandbox;
    Process game("pelmora --verbose --save-dir " + sandbox.saveFolder(), kUnseenAndSilent);
    ASSERT_TRUE(game.waitFor(kStarted)) << game.output();
    fs::remove_all(sandbox.saveFolder());
    const auto signalled = std::chrono::steady_clock::now();
    game.signal(SIGTERM);
    // Status 1 means that the game ended by itself; had the signal killed it, finish() would give
    // -1.
    EXPECT_EQ(game.finish(), 1) << game.output();
    EXPECT_LT(std::chrono::steady_clock::now() - signalled, std::chrono::seconds(10));
    EXPECT_THAT(game.output(), HasSubstr("the player is asked"));
    EXPECT_THAT(game.output(), HasSubstr("The game ends with"));
    EXPECT_THAT(game.output(), HasSubstr("what was played since saving stopped was not saved"));
}

TEST(GameProgramTest, HelpAndVersionNeedNoDisplay) {
    // Only the first pair spells out its type, since the list takes its element type from it.
    for (const auto& [option, text] : {std::pair{"--help", "--save-dir"}, {"--version", "Pelmora 1."}}) {
        Process game(fmt::format("pelmora {}", option), kNoDisplay);
        EXPECT_EQ(game.finish(), 0);
        EXPECT_THAT(game.output(), HasSubstr(text));
    }
}

TEST(GameProgramTest, RunsAloneOnItsSaveFolderWithNoSoundDeviceUntilASignalEndsIt) {
    const Sandbox sandbox;
    const std::string environment = fmt::format("{} XDG_DATA_HOME={}", kUnseenAndSilent, sandbox.saveFolder());
    // Both passes use one folder, so the second also shows that a game ended by a signal no longer
    // holds it.
    for (const int signal : {SIGINT, SIGTERM}) {
        Process game("pelmora --verbose", environment);
        ASSERT_TRUE(game.waitFor(kStarted)) << game.output();
        // Names outright the folder that the first game derives from XDG_DATA_HOME, so that both
        // want the same one.
        expectRefusal(Process("pelmora --save-dir " + sandbox.saveFolder() + "/pelmora", environment), "another copy");
        game.signal(signal);
        EXPECT_EQ(game.finish(), 0) << game.output();
    }
}

// Stuck in its start, here reading a picture that is a pipe with no writer, the game never reaches the frame loop that
// looks for a signal. A second signal ends it at once.
TEST(GameProgramTest, AGameStuckInItsStartEndsOnASecondSignal) {
    const Sandbox sandbox;
    const fs::path built = fs::path(BUILD_FOLDER) / "assets";
    const fs::path assets = fs::path(sandbox.saveFolder()) / "assets";
    fs::create_directories(assets / "ui");
    // Links to every built asset except the ui folder, and then to every file in that folder
    // except one picture, so the pipe takes the place of that picture alone.
    for (const auto& entry : fs::directory_iterator(built)) {
        if (entry.path().filename() != "ui") fs::create_symlink(entry.path(), assets / entry.path().filename());
    }
    for (const auto& entry : fs::directory_iterator(built / "ui")) {
        if (entry.path().filename() != "ui_public.png")
            fs::create_symlink(entry.path(), assets / "ui" / entry.path().filename());
    }
    // Opening a pipe to read blocks until someone opens it to write, and here no one does.
    ASSERT_EQ(mkfifo((assets / "ui/ui_public.png").c_str(), 0600), 0);

    Process game(fmt::format("pelmora --assets {} --save-dir {}/game", assets.string(), sandbox.saveFolder()),
                 kUnseenAndSilent);
    // There is no output to wait for, so a fixed pause lets the game reach the pipe.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    game.signal(SIGTERM);
    // Keeps the signals apart: a second SIGTERM sent while the first is still pending would merge
    // with it.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    game.signal(SIGTERM);
    // Here -1 is the wanted result: the process was ended by a signal and did not exit by itself.
    EXPECT_EQ(game.finish(), -1) << game.output();
    EXPECT_THAT(game.output(), testing::Not(HasSubstr(kStarted)));
}

}  // namespace
}  // namespace pelmora::test

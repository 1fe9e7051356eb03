// The save's kill test: a player's action must reach the save whole, whenever the game is killed.
//
//     kill-test SCRIPT [KILLS]        PELMORA_KILLS gives the count too, PELMORA_KILL_WORKERS how many run at once
//
// The lines of SCRIPT before its `restart` make the starting save; those after it are the action. The action is played
// once on a copy of that save, recording the save after every command; then once more, unbroken, to count its writes
// to the save folder and time it. Then it is played KILLS times on fresh copies, each killed with SIGKILL either at
// its k-th write (half of the kills, k spread over all the writes) or after a random delay between its first write and
// its end. Each time the game starts again on what was left, and the save must be one of the recorded ones; so must
// the settings file, on its own.
//
// A long run, by hand: PELMORA_KILLS=1000 ctest --test-dir build -L kill --parallel 3 --timeout 3600
#include <fcntl.h>
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Fields that change with the clock alone, and so differ between any two moments of play. They are left out of
// every state compared.
struct LeftOut {
    const char* table;
    const char* field;
    const char* reason;
};
constexpr LeftOut kLeftOut[] = {
    {"user", "gameRunTime", "the seconds played today, counted by a timer while the game runs"},
    {"user", "lastServerTime", "the clock's last second, stored with the play time"},
};

constexpr int kDefaultKills = 24;
constexpr int kDefaultWorkers = 4;
constexpr std::uint32_t kSeed = 1;
// An hour after the start of the set-up, which the set-up never reaches.
constexpr long long kActionClockMillis = 1'740'996'000'000 + 3'600'000;
constexpr std::uint32_t kWriteEvents = IN_MODIFY | IN_CREATE | IN_CLOSE_WRITE | IN_MOVED_TO;

[[noreturn]] void fail(const std::string& reason) {
    fmt::print(stderr, "kill-test: {}\n", reason);
    std::exit(EXIT_FAILURE);
}

std::string readFile(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void writeLines(const fs::path& path, const std::vector<std::string>& lines) {
    std::ofstream file(path);
    for (const std::string& line : lines) file << line << '\n';
}

int numberFromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

// ---- States of the save

// The save's rows as the driver's `savetext` writes them, less the fields left out, sorted. The settings file comes
// in the same text, but it is a store of its own, written apart from the save: each must be whole, and each is
// compared apart.
using State = std::vector<std::string>;
struct Stored {
    State save;
    State settings;
    bool operator==(const Stored&) const = default;
};

constexpr std::string_view kSettingsLine = "settings.txt\t";

std::string withoutLeftOut(const std::string& line) {
    const std::string table = line.substr(0, line.find('\t'));
    std::string kept = table;
    for (std::size_t start = table.size(); start < line.size();) {
        const std::size_t end = std::min(line.find('\t', start + 1), line.size());
        const std::string field = line.substr(start + 1, end - start - 1);
        const std::string name = field.substr(0, field.find('='));
        if (std::ranges::none_of(kLeftOut, [&](const LeftOut& out) { return out.table == table && out.field == name; }))
            kept += "\t" + field;
        start = end;
    }
    return kept;
}

Stored readState(const fs::path& path) {
    Stored stored;
    std::istringstream text(readFile(path));
    for (std::string line; std::getline(text, line);) {
        if (line.starts_with(kSettingsLine)) {
            stored.settings.push_back(line);
        } else {
            stored.save.push_back(withoutLeftOut(line));
        }
    }
    std::ranges::sort(stored.save);
    std::ranges::sort(stored.settings);
    return stored;
}

// The lines of one not in the other, as "- " for those only in `expected`, "+ " for those only in `found`.
std::vector<std::string> difference(const State& expected, const State& found) {
    std::vector<std::string> missing, added, lines;
    std::ranges::set_difference(expected, found, std::back_inserter(missing));
    std::ranges::set_difference(found, expected, std::back_inserter(added));
    for (const auto& line : missing) lines.push_back("- " + line);
    for (const auto& line : added) lines.push_back("+ " + line);
    return lines;
}

struct Reference {
    std::string after;  // the command that led to it
    Stored state;
};

// The recorded state of one store nearest to what was found.
const Reference& nearest(const std::vector<Reference>& references, State Stored::*store, const State& found) {
    return *std::ranges::min_element(
        references, {}, [&](const Reference& reference) { return difference(reference.state.*store, found).size(); });
}

// ---- Running the driver

fs::path driverPath() {
    return fs::path(BUILD_FOLDER) / "pelmora-drive";
}

// Starts the driver on a save folder, with its output in a log beside the folder. Each save folder has a folder of
// its own around it.
pid_t startDriver(const fs::path& saveFolder, const fs::path& script) {
    const std::string log = (saveFolder.parent_path() / "driver.log").string();
    std::vector<std::string> words{driverPath().string(),
                                   "--save-dir",
                                   saveFolder.string(),
                                   "--seed",
                                   std::to_string(kSeed),
                                   "--clock-millis",
                                   std::to_string(kActionClockMillis),
                                   script.string()};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t id = 0;
    const int status = posix_spawn(&id, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (status != 0) fail(fmt::format("cannot start {}: {}", argv[0], std::strerror(status)));
    return id;
}

std::string logOf(const fs::path& saveFolder) {
    return readFile(saveFolder.parent_path() / "driver.log");
}

// True when the driver ran its script through.
bool succeeded(pid_t id) {
    int status = 0;
    waitpid(id, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void play(const fs::path& saveFolder, const fs::path& script) {
    if (!succeeded(startDriver(saveFolder, script)))
        fail(fmt::format("{} failed on {}:\n{}", script.string(), saveFolder.string(), logOf(saveFolder)));
}

// When to kill a run: at its k-th write to the save folder, or after so long. Neither kills a run that ends first.
struct Kill {
    int atWrite = 0;
    Clock::duration after = Clock::duration::max();

    std::string text() const {
        if (atWrite > 0) return fmt::format("at write {}", atWrite);
        return fmt::format("after {} ms", std::chrono::duration_cast<std::chrono::milliseconds>(after).count());
    }
};

struct Played {
    int writes = 0;
    Clock::duration took{};
    Clock::duration firstWrite{};
    bool killed = false;
    bool ranThrough = false;  // to the end of its script, with success
};

// How many writes the watch has seen since last asked.
int writesSeen(int watch) {
    int count = 0;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t size; (size = read(watch, buffer, sizeof buffer)) > 0;) {
        for (std::size_t at = 0; at < static_cast<std::size_t>(size); ++count)
            at += sizeof(inotify_event) + reinterpret_cast<const inotify_event*>(buffer + at)->len;
    }
    return count;
}

// Plays the script on the save folder, watching its writes, and kills it as asked.
Played playUntil(const fs::path& saveFolder, const fs::path& script, const Kill& when) {
    using namespace std::chrono_literals;
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch < 0 || inotify_add_watch(watch, saveFolder.c_str(), kWriteEvents) < 0)
        fail(fmt::format("cannot watch {}: {}", saveFolder.string(), std::strerror(errno)));
    const Clock::time_point start = Clock::now();
    const Clock::time_point deadline =
        when.after == Clock::duration::max() ? Clock::time_point::max() : start + when.after;
    const pid_t id = startDriver(saveFolder, script);
    const int ended = static_cast<int>(syscall(SYS_pidfd_open, id, 0));
    if (ended < 0) fail(fmt::format("cannot follow the driver: {}", std::strerror(errno)));

    Played played;
    const auto stop = [&] {
        ::kill(id, SIGKILL);
        played.killed = true;
    };
    while (!played.killed) {
        pollfd ready[] = {{watch, POLLIN, 0}, {ended, POLLIN, 0}};
        const auto left = std::clamp<Clock::duration>(deadline - Clock::now(), 0ms, 999ms);
        const timespec timeout{0, std::chrono::duration_cast<std::chrono::nanoseconds>(left).count()};
        ppoll(ready, 2, &timeout, nullptr);
        const int before = played.writes;
        played.writes += writesSeen(watch);
        if (before == 0 && played.writes > 0) played.firstWrite = Clock::now() - start;
        if (ready[1].revents & POLLIN) break;  // it ended by itself
        if ((before < when.atWrite && played.writes >= when.atWrite) || Clock::now() >= deadline) stop();
    }
    played.took = Clock::now() - start;
    played.ranThrough = succeeded(id);
    close(ended);
    close(watch);
    return played;
}

// ---- The test

struct Script {
    std::vector<std::string> setUp;
    std::vector<std::string> action;
};

Script readScript(const fs::path& path) {
    Script script;
    std::istringstream text(readFile(path));
    bool inAction = false;
    for (std::string line; std::getline(text, line);) {
        if (line == "restart" && !inAction) {
            inAction = true;
            continue;
        }
        (inAction ? script.action : script.setUp).push_back(line);
    }
    if (!inAction || script.action.empty()) fail(path.string() + " has no restart after its set-up");
    return script;
}

bool isCommand(const std::string& line) {
    return !line.empty() && !line.starts_with('#');
}

class KillTest {
public:
    KillTest(const fs::path& scriptPath, int kills, int workers)
        : name_(scriptPath.stem().string()), kills_(kills), workers_(workers) {
        root_ = fs::temp_directory_path() / "pelmora-kill-XXXXXX";
        std::string pattern = root_.string();
        if (!mkdtemp(pattern.data())) fail("cannot make a temporary folder");
        root_ = pattern;
        script_ = readScript(scriptPath);
    }
    ~KillTest() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    bool run() {
        const auto began = Clock::now();
        makeStartingSave();
        recordReferences();
        const fs::path wholeRun = freshCopy("whole");
        const Played whole = playUntil(wholeRun, root_ / "action.play", {});
        if (!whole.ranThrough) fail("the action failed:\n" + logOf(wholeRun));
        if (whole.writes == 0) fail("the action writes nothing to the save folder");
        expectReferenceAtEnd(wholeRun);

        std::vector<Kill> plan = planKills(whole);
        std::atomic<std::size_t> next = 0;
        std::vector<std::thread> threads;
        for (int worker = 0; worker < workers_; ++worker) {
            threads.emplace_back([&] {
                for (std::size_t index; (index = next++) < plan.size();) killAndCheck(index, plan[index]);
            });
        }
        for (std::thread& thread : threads) thread.join();

        const auto seconds = std::chrono::duration<double>(Clock::now() - began).count();
        fmt::print(
            "{}: {} kills over {} writes and {:.1f} s of play; {} cut a transaction short, {} ran through; {} failed; "
            "{:.0f} s in all\n",
            name_, plan.size(), whole.writes, std::chrono::duration<double>(whole.took).count(), cutShort_, ranThrough_,
            failures_.size(), seconds);
        reportFailures();
        return failures_.empty();
    }

private:
    fs::path freshCopy(const std::string& name) const {
        const fs::path folder = root_ / name / "save";
        fs::create_directory(root_ / name);
        fs::copy(root_ / "start" / "save", folder, fs::copy_options::recursive);
        return folder;
    }

    void makeStartingSave() {
        fs::create_directories(root_ / "start" / "save");
        writeLines(root_ / "setup.play", script_.setUp);
        play(root_ / "start" / "save", root_ / "setup.play");
        writeLines(root_ / "action.play", script_.action);
    }

    // The same action with a `savetext` before its first command and after each.
    void recordReferences() {
        const fs::path states = root_ / "states";
        fs::create_directory(states);
        std::vector<std::string> lines;
        std::vector<std::string> afters{"the start"};
        const auto record = [&] { lines.push_back(fmt::format("savetext {}/{}", states.string(), afters.size() - 1)); };
        record();
        for (std::size_t index = 0; index < script_.action.size(); ++index) {
            const std::string& line = script_.action[index];
            lines.push_back(line);
            if (!isCommand(line)) continue;
            afters.push_back(fmt::format("line {}: {}", index + 1, line));
            record();
        }
        writeLines(root_ / "reference.play", lines);
        play(freshCopy("reference"), root_ / "reference.play");
        for (std::size_t index = 0; index < afters.size(); ++index)
            references_.push_back({afters[index], readState(states / std::to_string(index))});
    }

    // Starts the game on the folder as a player would, and gives its save.
    std::optional<Stored> stateAfterRestart(const fs::path& folder) const {
        const fs::path text = folder.parent_path() / "state.txt", script = folder.parent_path() / "check.play";
        writeLines(script, {"savetext " + text.string()});
        if (!succeeded(startDriver(folder, script))) return std::nullopt;
        return readState(text);
    }

    // Recording the states must not have changed what the action does.
    void expectReferenceAtEnd(const fs::path& folder) const {
        const auto state = stateAfterRestart(folder);
        if (!state) fail("the save of an unbroken run does not open:\n" + logOf(folder));
        const Stored& recorded = references_.back().state;
        if (*state != recorded) {
            fail(fmt::format("an unbroken run ends elsewhere than the recording:\n{}\n{}",
                             fmt::join(difference(recorded.save, state->save), "\n"),
                             fmt::join(difference(recorded.settings, state->settings), "\n")));
        }
    }

    std::vector<Kill> planKills(const Played& whole) {
        std::mt19937 random(numberFromEnvironment("PELMORA_KILL_SEED", static_cast<int>(std::random_device()())));
        const int atWrites = (kills_ + 1) / 2;
        std::vector<Kill> plan;
        for (int index = 0; index < atWrites; ++index) {
            const int write = atWrites <= whole.writes ? 1 + index * whole.writes / atWrites : 1 + index % whole.writes;
            plan.push_back({.atWrite = std::max(1, write)});
        }
        // Before the first write a kill could only find the save as it started.
        std::uniform_int_distribution<Clock::rep> delay(whole.firstWrite.count(), whole.took.count());
        while (std::ssize(plan) < kills_) plan.push_back({.after = Clock::duration(delay(random))});
        return plan;
    }

    void killAndCheck(std::size_t index, const Kill& kill) {
        const fs::path folder = freshCopy(std::to_string(index));
        const Played played = playUntil(folder, root_ / "action.play", kill);
        // A journal with something in it is a transaction that the restart must roll back.
        std::error_code absent;
        const bool journalLeft = fs::file_size(folder / "Pelmora.db-journal", absent) > 0 && !absent;
        const std::vector<std::string> problem = problemAfter(played, folder);
        std::error_code ignored;
        fs::remove_all(folder.parent_path(), ignored);
        const std::lock_guard lock(mutex_);
        if (!played.killed) ++ranThrough_;
        if (journalLeft) ++cutShort_;
        if (!problem.empty())
            failures_.push_back({fmt::format("killed {} (after {} writes)", kill.text(), played.writes), problem});
    }

    // What is wrong with the save that a run left, if anything.
    std::vector<std::string> problemAfter(const Played& played, const fs::path& folder) const {
        if (!played.killed && !played.ranThrough) return {"the action failed by itself:", logOf(folder)};
        const auto state = stateAfterRestart(folder);
        if (!state) return {"the save does not open:", logOf(folder)};
        std::vector<std::string> lines;
        for (const auto& [store, name] :
             {std::pair{&Stored::save, "save"}, std::pair{&Stored::settings, "settings file"}}) {
            const State& found = *state.*store;
            const auto isFound = [&](const Reference& reference) { return reference.state.*store == found; };
            if (std::ranges::any_of(references_, isFound)) continue;
            const Reference& near = nearest(references_, store, found);
            lines.push_back(fmt::format("the {} is in between; nearest the state after {}:", name, near.after));
            std::ranges::copy(difference(near.state.*store, found), std::back_inserter(lines));
        }
        return lines;
    }

    // Each problem once, with the kills that showed it.
    void reportFailures() const {
        std::map<std::vector<std::string>, std::vector<std::string>> byProblem;
        for (const auto& [kill, lines] : failures_) byProblem[lines].push_back(kill);
        for (const auto& [lines, kills] : byProblem) {
            fmt::print("\n{} kill(s), {}:\n  {}\n", kills.size(), fmt::join(kills, "; "), fmt::join(lines, "\n  "));
        }
    }

    std::string name_;
    int kills_;
    int workers_;
    fs::path root_;
    Script script_;
    std::vector<Reference> references_;

    std::mutex mutex_;
    int ranThrough_ = 0;
    int cutShort_ = 0;
    std::vector<std::pair<std::string, std::vector<std::string>>> failures_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) fail("usage: kill-test SCRIPT [KILLS]");
    const int kills = argc > 2 ? std::atoi(argv[2]) : numberFromEnvironment("PELMORA_KILLS", kDefaultKills);
    const int workers = std::max(1, numberFromEnvironment("PELMORA_KILL_WORKERS", kDefaultWorkers));
    if (kills < 1) fail("say a positive number of kills");
    KillTest test(fs::absolute(argv[1]), kills, workers);
    return test.run() ? EXIT_SUCCESS : EXIT_FAILURE;
}

/*
 * Turns recipes, scores and samples into files in a scratch folder, runs sox, abc2midi or
 * fluidsynth on them and reads the resulting raw floats back. The file names in the folder are
 * fixed and each step overwrites them, so calls on one Studio must not overlap. Every program goes
 * through one function, which waits for it and turns a failure into an Error carrying what the
 * program printed.
 */
#include "bake/Studio.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "bake/Expression.h"
#include "bake/Files.h"

namespace bake {
namespace {

const std::string kRate = std::to_string(kSampleRate);
const std::vector<std::string> kSox = {"sox", "-R"};  // -R makes its noise repeatable
// Raw files have no header, so sox has to be told this format for input and output alike; it
// mirrors the layout of Samples.
const std::vector<std::string> kRawFormat = {"-t", "f32", "-r", kRate, "-c", std::to_string(kChannels)};
constexpr const char* kOutput = "output.raw";

// With a variable bit rate the encoder notes its padding, which the player then skips: loops have no gap.
constexpr const char* kMp3Quality = "-4.5";

}  // namespace

Studio::Studio(Place place) : place_(std::move(place)) {
    std::string pattern = std::filesystem::temp_directory_path() / "pelmora-bake-XXXXXX";
    // mkdtemp writes the real name over the X's, so `pattern` holds the folder's path afterwards.
    if (!mkdtemp(pattern.data())) throw Error(place_, "cannot make the folder {}", pattern);
    folder_ = pattern;
}

Studio::~Studio() {
    std::error_code ignored;
    // The overload with an error code reports a failed removal without throwing, which a
    // destructor must not do.
    remove_all(folder_, ignored);
}

Samples Studio::synthesise(const std::string& soxEffects) const {
    // Silence is endless, so anything else would fill the disk.
    const Words words = splitWords(soxEffects);
    if (words.size() < 2 || words[0] != "synth" || Value(words[1]).number(place_) <= 0) {
        throw Error(place_, "a recipe starts with 'synth' and its length in seconds");
    }
    // The source is sox's null input with one channel; the output format asks for two, so sox
    // copies the sound into both.
    return soxOutput({"-r", kRate, "-c", "1", "-n"}, soxEffects);
}

Samples Studio::perform(const std::string& abcScore, const std::filesystem::path& soundFont) const {
    const std::string score = folder_ / "score.abc";
    const std::string midi = folder_ / "score.mid";
    writeFile(score, abcScore);
    // A wrong note or a short bar does not show in the exit status.
    const std::string remarks = run({{"abc2midi", score, "-o", midi}});
    if (remarks.find(" in line") != remarks.npos) throw Error(place_, "the score is faulty:\n{}", remarks);
    // With no MIDI input and no shell, fluidsynth ends once the score is rendered. Its raw float
    // output has the layout that readOutput expects.
    run({{"fluidsynth", "-niq", "-r", kRate, "-T", "raw", "-O", "float", "-F", folder_ / kOutput, soundFont, midi}});
    return readOutput();
}

Samples Studio::process(const Samples& samples, const std::string& soxEffects) const {
    return soxOutput(soxInput(samples), soxEffects);
}

void Studio::saveMp3(const Samples& samples, const std::filesystem::path& path) const {
    // No format is given for the output, so sox takes it from the path's extension.
    run({kSox, soxInput(samples), {"-C", kMp3Quality, absolute(path)}});
}

Studio::Words Studio::soxInput(const Samples& samples) const {
    Words input = kRawFormat;
    input.push_back(folder_ / "input.raw");
    writeFile(input.back(), {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    return input;
}

Samples Studio::soxOutput(const Words& input, const std::string& effects) const {
    // The order is sox's own: format options apply to the file named after them, and effects come
    // after the output file.
    run({kSox, input, kRawFormat, {folder_ / kOutput}, splitWords(effects)});
    return readOutput();
}

Samples Studio::readOutput() const {
    const std::string bytes = readFile(folder_ / kOutput);
    // Bytes short of a whole float are dropped: 10 bytes give 2 samples.
    Samples samples(bytes.size() / sizeof(float));
    if (samples.empty()) throw Error(place_, "this makes no sound");
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

// No shell is involved: each word arrives as one argument, so spaces and quotes in paths need no
// escaping.
std::string Studio::run(std::initializer_list<Words> command) const {
    std::vector<char*> arguments;
    for (const Words& words : command) {
        for (const std::string& word : words) arguments.push_back(const_cast<char*>(word.c_str()));
    }
    arguments.push_back(nullptr);

    const std::string log = folder_ / "log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRWXU);
    // This must follow the opening of the log, since it copies whatever standard output is at that
    // moment.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    // posix_spawnp returns the error number itself, and looks the program up in PATH.
    const int failure = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure) throw Error(place_, "cannot run {}: {}", arguments[0], std::generic_category().message(failure));

    int status = 0;
    // A status other than 0 covers both a failing exit code and an end by a signal.
    if (waitpid(child, &status, 0) != child || status != 0) {
        throw Error(place_, "{} failed:\n{}", arguments[0], readFile(log));
    }
    return readFile(log);
}

}  // namespace bake

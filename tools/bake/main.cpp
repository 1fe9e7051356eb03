// pelmora-bake: the command that the build runs to turn content/ into assets.
#include <CLI/CLI.hpp>

#include "bake/Bake.h"
#include "bake/Files.h"
#include "bake/Job.h"

namespace {

// Turns the command line into Options, hands them to bake::run and reports what comes back: errors
// on stderr, a count of written files on stdout, and a failing exit status if there was an error.
// checkAlphabet follows the CLI11 rule for validators, where an empty string accepts the value and
// other text is the complaint; it takes the 64 characters in whatever order they come.
std::string checkAlphabet(const std::string& alphabet) {
    constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    return std::ranges::is_permutation(alphabet, kBase64) ? "" : "must hold each base64 character once";
}

}  // namespace

int main(int argc, char** argv) {
    bake::Options options;
    CLI::App app("Bakes Pelmora's content into the assets that the game loads.");
    app.add_option("content", options.content, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("assets", options.assets, "The folder to bake into")->required();
    app.add_option("--fonts", options.fonts, "The folder that holds Lato")->check(CLI::ExistingDirectory);
    app.add_option("--sound-font", options.soundFont, "The instruments for the scores")->check(CLI::ExistingFile);
    app.add_option("--scramble", options.scrambleAlphabet, "Scramble the tables over this alphabet")
        ->check(checkAlphabet);
    CLI11_PARSE(app, argc, argv);

    // The hash is taken from the running program's own bytes, which Linux offers under this path.
    options.toolHash = bake::hashOf(bake::readFile("/proc/self/exe"));
    const bake::Result result = bake::run(options);
    for (const std::string& error : result.errors) fmt::print(stderr, "{}\n", error);
    // Errors and written files can both be reported for one run.
    if (!result.written.empty()) fmt::print("Baked {} file(s)\n", result.written.size());
    return result.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

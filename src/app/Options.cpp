/*
 * Declares the shared command-line options, runs the parser and turns its outcome into an exit
 * status. The options have to be added before parsing, which then writes straight into the
 * caller's RuntimeOptions, so that object must outlive the parse. Window sizes go through
 * parseSize, and a bad one is reported like any other option error.
 */
#include "app/Options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <filesystem>

namespace pelmora {
namespace {

constexpr int kLargestSide = 8192;
constexpr int kBadOptionStatus = 2;

std::string assetsBesideProgram() {
    std::error_code ignored;
    // If the link can't be read the path is empty, and the result is "assets" relative to the
    // working folder.
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "assets";
}

std::optional<float> parseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    // The parser stops at the first character that is no digit, so comparing the end pointer is
    // what turns down "640px". An empty side fails with an error code.
    if (error != std::errc() || end != text.data() + text.size() || side < 1 || side > kLargestSide) return {};
    return static_cast<float>(side);
}

}  // namespace

void addRuntimeOptions(CLI::App& command, engine::RuntimeOptions& options) {
    options.assetFolder = assetsBesideProgram();
    command.add_option("--assets", options.assetFolder, "The baked content (default: beside the program)")
        ->type_name("DIR");
    command.add_option("--save-dir", options.saveFolder, "Where progress and settings are kept")->type_name("DIR");
    command.add_option("--server", options.server, "The game server (default: none, play offline)")->type_name("URL");

    const auto setWindow = [&options](const std::string& text) {
        const auto size = parseSize(text);
        // ValidationError is a ParseError, so parseOptions catches it and prints its one line.
        if (!size) throw CLI::ValidationError("--window", "expected a size such as 1136x640, not " + text);
        options.windowPixels = *size;
    };
    command.add_option_function<std::string>("--window", setWindow, "The window's size (default: 1136x640)")
        ->type_name("WxH");
}

std::optional<int> parseOptions(CLI::App& command, int argc, const char* const* argv) {
    try {
        command.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& done) {
        // Success derives from ParseError too, so it has to be caught first, or --help would count
        // as a bad option.
        return command.exit(done);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", command.get_name(), error.what());
        return kBadOptionStatus;
    }
}

std::optional<engine::Size> parseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = parseSide(text.substr(0, cross));
    // Only the first x divides the text: "1136x640x2" leaves "640x2" for the height, which
    // parseSide refuses.
    const auto height = parseSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return engine::Size{*width, *height};
}

}  // namespace pelmora

// The command-line options that the game and its tools have in common.
#pragma once

#include <optional>
#include <string_view>

#include "engine/platform/Runtime.h"

namespace CLI {
class App;
}

namespace pelmora {

// Adds --assets, --save-dir, --server and --window. The assets are at first those beside the program.
void addRuntimeOptions(CLI::App& command, engine::RuntimeOptions& options);

// The exit status when the program should end now: after --help or --version, or one line about a bad option.
std::optional<int> parseOptions(CLI::App& command, int argc, const char* const* argv);

// Reads "1136x640"; nothing unless both are whole numbers from 1 to 8192.
std::optional<engine::Size> parseSize(std::string_view text);

}  // namespace pelmora

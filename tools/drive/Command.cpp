/*
 * Turns a script line into a call: the first word picks a command, the rest become its arguments
 * once their count fits the usage text. The table fills as `Commands` constants are constructed,
 * and `runCommand` only reads it. Bad input ends in an exception, which leaves the command's
 * function uncalled or cuts it short.
 */
#include "drive/Command.h"

#include <algorithm>
#include <charconv>

namespace drive {
namespace {

constexpr const char* kBlanks = " \t";

// Built on first use, so a `Commands` constant in any source file can add to it whatever the order
// of static initialization.
std::map<std::string_view, Command>& table() {
    static std::map<std::string_view, Command> commands;
    return commands;
}

// "give ITEM N [tips]" has two spaces before " [" and three in all, so it takes 2 or 3 words.
// Without " [" both counts are the same.
bool fits(std::string_view usage, std::size_t count) {
    const std::size_t least = std::ranges::count(usage.substr(0, usage.find(" [")), ' ');
    const std::size_t most = std::ranges::count(usage, ' ');
    return count >= least && (count <= most || usage.ends_with("...") || usage.ends_with("...]"));
}

}  // namespace

Arguments::Arguments(std::string text) : text_(std::move(text)) {
    for (std::size_t start = text_.find_first_not_of(kBlanks); start != std::string::npos;) {
        const std::size_t end = text_.find_first_of(kBlanks, start);
        starts_.push_back(start);
        // For the last word `end` is npos: the substring then runs to the end of the text, and the
        // next search ends the loop.
        words_.push_back(text_.substr(start, end - start));
        start = text_.find_first_not_of(kBlanks, end);
    }
}

int Arguments::number(std::size_t index) const {
    const std::string& text = word(index);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12x", "+5" and a number too big for an int all fail here; "-5" passes.
    if (error != std::errc() || end != text.data() + text.size()) throw Error("{} is not a whole number", text);
    return value;
}

Commands::Commands(std::initializer_list<Command> commands) {
    // The key is a view into the usage text, which must therefore outlive the table, as a literal
    // does. Of two commands with one name, the first added stays.
    for (const Command& command : commands) table().emplace(command.usage.substr(0, command.usage.find(' ')), command);
}

const std::map<std::string_view, Command>& allCommands() {
    return table();
}

void runCommand(Driver& driver, const std::string& line) {
    const Arguments whole(line);
    const auto found = table().find(whole.word(0));
    if (found == table().end()) throw Error("there is no command {}", whole.word(0));
    const Command& command = found->second;
    // Split again without the name, so that a command counts its own words from 0.
    const Arguments arguments(whole.rest(1));
    if (!fits(command.usage, arguments.count())) throw Error("usage: {}", command.usage);
    command.run(driver, arguments);
}

}  // namespace drive

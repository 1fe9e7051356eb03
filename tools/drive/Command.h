// The table of script commands. A source file adds its own by defining a `Commands` constant:
//
//     const Commands commands{
//         {"give ITEM N", "adds to the bag or wallet", give},
//     };
#pragma once

#include <fmt/core.h>

#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace drive {

class Driver;

// Thrown by a command that fails, with the reason.
struct Error : std::runtime_error {
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

// The words after a command's name, counted from 0.
class Arguments {
public:
    explicit Arguments(std::string text);

    std::size_t count() const { return words_.size(); }
    const std::string& word(std::size_t index) const { return words_.at(index); }
    // Fails unless the word is a whole number.
    int number(std::size_t index) const;
    int number(std::size_t index, int fallback) const { return index < count() ? number(index) : fallback; }
    // The line from that word on, with its spaces.
    std::string rest(std::size_t index) const { return index < count() ? text_.substr(starts_[index]) : ""; }

private:
    std::string text_;
    std::vector<std::string> words_;
    std::vector<std::size_t> starts_;
};

struct Command {
    // The name and its arguments, whose count is checked against this: [A] is optional and A... takes any more.
    std::string_view usage;
    std::string_view purpose;
    void (*run)(Driver& driver, const Arguments& arguments);
};

struct Commands {
    Commands(std::initializer_list<Command> commands);
};

// By name.
const std::map<std::string_view, Command>& allCommands();

// Takes a line with no blanks around it.
void runCommand(Driver& driver, const std::string& line);

}  // namespace drive

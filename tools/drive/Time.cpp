// Commands for time and for the life of the game.
#include <ctime>

#include "drive/Driver.h"

namespace drive {
namespace {

// Turns dates and spans into whole seconds, which the clock command scales to the driver's
// milliseconds. Both reading and printing use UTC, so a printed date can be given back to clock
// set. The other commands hand straight over to the driver or its runtime.
constexpr const char* kDateFormat = "%Y-%m-%d %H:%M:%S";
constexpr std::int64_t kMillisPerSecond = 1000;

std::int64_t parseDate(const std::string& text) {
    for (const char* format : {kDateFormat, "%Y-%m-%d %H:%M", "%Y-%m-%d"}) {
        // Zeroed for each try, so a failed format leaves nothing behind and a time left out means
        // midnight.
        std::tm date{};
        const char* end = strptime(text.c_str(), format, &date);
        // The whole text must match: "2025-03-04 09:30" fails the first format for want of seconds
        // and fits the second.
        if (end && *end == '\0') return timegm(&date);
    }
    throw Error("{} is not a date such as 2025-03-04 09:30", text);
}

std::int64_t parseSpan(const std::string& text) {
    static const std::map<char, std::int64_t> kSeconds{{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    const auto unit = kSeconds.find(text.back());
    if (unit == kSeconds.end() || text.size() == 1) throw Error("{} is not a span such as 90s, 5m, 3h or 1d", text);
    // The last letter picks the factor and the rest is the number: 5m gives 5 * 60 = 300 seconds.
    return Arguments(text.substr(0, text.size() - 1)).number(0) * unit->second;
}

void printDate(std::time_t seconds) {
    char text[32];
    std::tm date{};
    std::strftime(text, sizeof text, kDateFormat, gmtime_r(&seconds, &date));
    fmt::print("{}\n", text);
}

void clock(Driver& driver, const Arguments& arguments) {
    if (arguments.count() == 0) {
        // The division drops the part of a second.
        printDate(driver.clockMillis() / kMillisPerSecond);
    } else if (arguments.word(0) == "set") {
        // A date and its time are separate words, so the rest of the line is taken whole.
        driver.setClockMillis(parseDate(arguments.rest(1)) * kMillisPerSecond);
    } else if (arguments.word(0) == "advance" && arguments.count() == 2) {
        driver.setClockMillis(driver.clockMillis() + parseSpan(arguments.word(1)) * kMillisPerSecond);
    } else {
        throw Error("usage: clock, clock set DATE [TIME] or clock advance SPAN");
    }
}

// The restart command only leaves a request; runLine acts on it once the command has returned,
// shutting the driver down first.
const Commands commands{
    {"frames N", "steps N frames",
     [](Driver& driver, const Arguments& arguments) { driver.step(arguments.number(0)); }},
    {"clock [CHANGE...]", "prints the wall clock, or: set 2025-03-04 09:30, advance 1d (s, m, h, d)", clock},
    {"background", "minimises the game: frames pass on the clock only",
     [](Driver& driver, const Arguments&) { driver.host().runtime().setInBackground(true); }},
    {"foreground", "brings it back",
     [](Driver& driver, const Arguments&) { driver.host().runtime().setInBackground(false); }},
    {"restart", "quits, starts again on the same save folder and goes on with the script",
     [](Driver& driver, const Arguments&) { driver.askForRestart(); }},
    {"allow TEXT...", "from here on, logged errors and missing resources that hold the text are no failure",
     [](Driver& driver, const Arguments& arguments) { driver.allow(arguments.rest(0)); }},
};

}  // namespace
}  // namespace drive

/*
 * Formats log lines and hands them to one writer, which sends them to the sink or, without one, to
 * standard error. The sink and the verbose flag live in one shared state, and its mutex guards
 * both setting and use. Verbosity matters only without a sink.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    LogSink sink;
    bool verbose = false;
};

// Never destroyed, so that destructors running at exit can still log.
LogState& state() {
    static auto& instance = *new LogState;
    return instance;
}

void write(LogLevel level, std::string_view line) {
    while (line.ends_with('\n')) line.remove_suffix(1);
    // Held while the sink runs, so lines arrive one at a time. The mutex is not recursive, so a
    // sink must not log or set the sink itself.
    const std::lock_guard lock(state().mutex);
    if (state().sink) {
        state().sink(level, line);
    } else if (level != LogLevel::Info || state().verbose) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

[[gnu::format(printf, 2, 0)]] void writeFormatted(LogLevel level, const char* format, va_list arguments) {
    char line[2048];
    const int length = std::vsnprintf(line, sizeof line, format, arguments);
    // The formatter returns the length the full text would have had, or a negative number on
    // failure. A text of 3000 characters is thus cut to 2047, and a failure gives an empty line.
    write(level, {line, std::min<std::size_t>(std::max(length, 0), sizeof line - 1)});
}

}  // namespace

void logInfo(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    writeFormatted(LogLevel::Info, format, arguments);
    va_end(arguments);
}

void logError(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    writeFormatted(LogLevel::Error, format, arguments);
    va_end(arguments);
}

void logMissing(std::string_view kind, std::string_view name) {
    write(LogLevel::Missing, std::string("missing or unusable ").append(kind).append(": ").append(name));
}

void setLogVerbose(bool verbose) {
    const std::lock_guard lock(state().mutex);
    state().verbose = verbose;
}

void setLogSink(LogSink sink) {
    const std::lock_guard lock(state().mutex);
    state().sink = std::move(sink);
}

}  // namespace engine

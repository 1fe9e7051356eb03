// The log, safe from any thread. Routine lines show only in verbose mode; errors and missing resources always do.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Error, Missing };

[[gnu::format(printf, 1, 2)]] void logInfo(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);

// Reports content that is absent or unusable, as in logMissing("picture", path). Scripted play fails on these.
void logMissing(std::string_view kind, std::string_view name);

void setLogVerbose(bool verbose);

// Sends every line, routine ones included, to `sink` instead of standard error. An empty sink restores the default.
using LogSink = std::function<void(LogLevel, std::string_view)>;
void setLogSink(LogSink sink);

}  // namespace engine

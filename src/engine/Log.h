#pragma once

#include <functional>
#include <string>

namespace engine {

using LogSink = std::function<void(const std::string& line)>;

/// Says where the debug lines go. Without a sink they go nowhere.
void setLogSink(LogSink sink);
/// A sink for hosts that have a terminal.
void logToStandardError(const std::string& line);

/// Writes one debug line.
[[gnu::format(printf, 1, 2)]] void debugLog(const char* pattern, ...);
/// Writes one debug line under a tag, as a system log has them.
void debugLogTagged(const char* tag, const char* text);

/// Tells the user of a failure in one line on stderr, whether or not there is a sink.
void reportProblem(const std::string& problem);

[[gnu::format(printf, 1, 2)]] std::string formatted(const char* pattern, ...);

} // namespace engine

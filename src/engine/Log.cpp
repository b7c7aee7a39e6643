/*
 * Formats printf-style lines and hands debug lines to a sink that the host may set, while problems
 * go straight to stderr. Both variadic functions share one formatter, which works in the plain C
 * locale.
 */
#include "engine/Log.h"

#include <clocale>
#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

LogSink currentSink;

std::string formattedFrom(const char* pattern, std::va_list arguments) {
    // A Java host takes on the user's locale, which may write a comma where the keypad has a dot.
    static const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
    // Changes the locale of this thread alone; it has to be put back before returning.
    const locale_t hosts = uselocale(plain);
    std::va_list again;
    va_copy(again, arguments);
    // The first pass only measures, and uses up `arguments`, hence the copy for the second. A
    // formatting error gives an empty text.
    std::string text(size_t(std::max(0, std::vsnprintf(nullptr, 0, pattern, arguments))), '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, again);
    va_end(again);
    uselocale(hosts);
    return text;
}

} // namespace

void setLogSink(LogSink sink) {
    currentSink = std::move(sink);
}

void logToStandardError(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
}

void debugLog(const char* pattern, ...) {
    if (!currentSink) return;
    std::va_list arguments;
    va_start(arguments, pattern);
    const std::string line = formattedFrom(pattern, arguments);
    va_end(arguments);
    currentSink(line);
}

void debugLogTagged(const char* tag, const char* text) {
    // The text goes in as an argument, so a percent sign in it is harmless.
    debugLog("D/%s: %s", tag, text);
}

void reportProblem(const std::string& problem) {
    logToStandardError("tolvane: " + problem);
}

std::string formatted(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    std::string text = formattedFrom(pattern, arguments);
    va_end(arguments);
    return text;
}

} // namespace engine

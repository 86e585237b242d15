/*
 * Formats each entry once, then hands it to the process-wide sink or prints it to standard error.
 */
#include "platform/core/Console.h"

#include "platform/core/Global.h"

#include <cstdio>

namespace {

struct ConsoleState {
    Console::Sink sink;
};

const char* PrefixOf(Console::Severity severity) {
    return severity == Console::Severity::Error ? "error: " : severity == Console::Severity::Warning ? "warning: " : "";
}

} // namespace

void Console::Redirect(Sink sink) {
    Global<ConsoleState>().sink = std::move(sink);
}

void Console::Write(Severity severity, fmt::string_view format, fmt::format_args arguments) {
    const std::string line = fmt::vformat(format, arguments);
    // An empty std::function tests false. A sink gets the severity separately, without the prefix
    // or line end.
    if (const Sink& sink = Global<ConsoleState>().sink)
        sink(severity, line);
    else
        std::fprintf(stderr, "%s%s\n", PrefixOf(severity), line.c_str());
}

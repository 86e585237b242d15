/*
 * Formats a message's arguments once and hands the finished text to every appender, along with the
 * logger and the level.
 */
#include "app/logging/Logger.h"

#include "platform/core/Global.h"

Logger::Appenders& Logger::appenders() {
    return Global<Appenders>();
}

std::string Logger::Format(LogLevel level, std::string_view message) const {
    // Indexed by `LogLevel`, so the order must match the enum's. Tags are padded to seven
    // characters, the length of "[DEBUG]", to line the names up.
    constexpr std::string_view Tags[] = {"[DEBUG]", "[INFO]", "[WARN]", "[ERROR]", "[FATAL]"};
    return fmt::format("{:7} {}: {}", Tags[static_cast<int>(level)], _name, message);
}

void Logger::Log(LogLevel level, fmt::string_view format, fmt::format_args arguments) const {
    appenders().Invoke(*this, level, fmt::vformat(format, arguments));
}

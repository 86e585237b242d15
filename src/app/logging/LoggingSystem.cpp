/*
 * Joins loggers and console in both directions: an appender prints what the loggers send, and
 * `OnLog` feeds console messages in under the name "Console".
 */
#include "app/logging/LoggingSystem.h"

#include "app/logging/Logger.h"
#include "platform/core/Console.h"

void LoggingSystem::Initialize() {
    Logger::appenders().Add(this, [](const Logger& logger, LogLevel level, std::string_view message) {
        Console::Log("{}", logger.Format(level, message));
    });
}

// Asserts rank as mere information and, like plain logs, drop the stack trace; the other kinds
// keep it on the following lines.
void LoggingSystem::OnLog(std::string_view condition, std::string_view stacktrace, LogType type) {
    constexpr Logger console{"Console"};
    switch (type) {
    case LogType::Error:
        return console.Error("{}\n{}", condition, stacktrace);
    case LogType::Assert:
        return console.Info("{}", condition);
    case LogType::Warning:
        return console.Warn("{}\n{}", condition, stacktrace);
    case LogType::Log:
        return console.Debug("{}", condition);
    case LogType::Exception:
        return console.Fatal("{}\n{}", condition, stacktrace);
    }
}

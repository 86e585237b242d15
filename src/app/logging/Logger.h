#pragma once

#include "platform/core/Signal.h"

#include <fmt/format.h>

#include <string_view>

enum class LogLevel { Debug, Info, Warn, Error, Fatal };

/// Logs under a name, usually a class's: `static constexpr Logger _logger{"AdService"};`. A logger writes nothing
/// itself; it hands each message to the appenders.
class Logger {
public:
    using Appenders = Signal<const Logger&, LogLevel, std::string_view>;

    /// The text must outlive the logger.
    constexpr explicit Logger(std::string_view name) : _name(name) {}

    std::string_view name() const { return _name; }

    template <class... Args>
    void Debug(fmt::format_string<Args...> format, Args&&... arguments) const {
        Log(LogLevel::Debug, format, fmt::make_format_args(arguments...));
    }

    template <class... Args>
    void Info(fmt::format_string<Args...> format, Args&&... arguments) const {
        Log(LogLevel::Info, format, fmt::make_format_args(arguments...));
    }

    template <class... Args>
    void Warn(fmt::format_string<Args...> format, Args&&... arguments) const {
        Log(LogLevel::Warn, format, fmt::make_format_args(arguments...));
    }

    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... arguments) const {
        Log(LogLevel::Error, format, fmt::make_format_args(arguments...));
    }

    template <class... Args>
    void Fatal(fmt::format_string<Args...> format, Args&&... arguments) const {
        Log(LogLevel::Fatal, format, fmt::make_format_args(arguments...));
    }

    /// Those that get every logger's messages.
    static Appenders& appenders();

    /// The default form of a line: "[WARN]  AdService: message".
    std::string Format(LogLevel level, std::string_view message) const;

private:
    void Log(LogLevel level, fmt::string_view format, fmt::format_args arguments) const;

    std::string_view _name;
};

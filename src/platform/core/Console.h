#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

/// The process's log: one line an entry, on standard error unless redirected.
class Console {
public:
    enum class Severity { Plain, Warning, Error };
    using Sink = std::function<void(Severity, std::string_view)>;

    template <class... Args>
    static void Log(fmt::format_string<Args...> format, Args&&... arguments) {
        Write(Severity::Plain, format, fmt::make_format_args(arguments...));
    }

    template <class... Args>
    static void LogWarning(fmt::format_string<Args...> format, Args&&... arguments) {
        Write(Severity::Warning, format, fmt::make_format_args(arguments...));
    }

    template <class... Args>
    static void LogError(fmt::format_string<Args...> format, Args&&... arguments) {
        Write(Severity::Error, format, fmt::make_format_args(arguments...));
    }

    /// Sends all later entries to `sink`; an empty one restores standard error.
    static void Redirect(Sink sink);

private:
    static void Write(Severity severity, fmt::string_view format, fmt::format_args arguments);
};

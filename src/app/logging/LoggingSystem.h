#pragma once

#include "model/System.h"

/// Connects the named loggers to the console. What they log earlier is lost.
class LoggingSystem final : public System {
public:
    /// The kinds of console message.
    enum class LogType { Error, Assert, Warning, Log, Exception };

    using System::System;

    void Initialize() override;

    /// The opposite direction: hands a console message to the loggers' appenders.
    static void OnLog(std::string_view condition, std::string_view stacktrace, LogType type);
};

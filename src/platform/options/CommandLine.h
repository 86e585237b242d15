#pragma once

#include "platform/options/RunOptions.h"

#include <optional>
#include <string_view>

/// Each reads a program's arguments into `options`. It answers an exit code when the program is not to run, having
/// printed the help, the version or the mistake.
namespace CommandLine {
std::optional<int> Read(int count, const char* const* arguments, std::string_view version, RunOptions& options);
std::optional<int> Read(int count, const char* const* arguments, std::string_view version, DriveOptions& options);
} // namespace CommandLine

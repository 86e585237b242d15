/*
 * Reads the command line into the options and plays in a window, unless reading already gives an
 * exit code.
 */
#include "platform/core/LargeBlocks.h"
#include "platform/host/Application.h"
#include "platform/host/WindowHost.h"
#include "platform/options/CommandLine.h"

int main(int count, char** arguments) {
    LargeBlocks::KeepApart();
    RunOptions options;
    if (const std::optional<int> exitCode = CommandLine::Read(count, arguments, Application::Version, options))
        return *exitCode;
    return PlayInWindow(options);
}

#include "driver/library/Driver.h"
#include "platform/core/Console.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/core/LargeBlocks.h"
#include "platform/host/Application.h"
#include "platform/options/CommandLine.h"

#include <iostream>

int main(int count, char** arguments) {
    // As the game does, so that the driver holds the memory that the game would.
    LargeBlocks::KeepApart();
    DriveOptions options;
    // The driver answers only success or failure, so a mistake on its command line is a failure like any other.
    if (const std::optional<int> exitCode = CommandLine::Read(count, arguments, Application::Version, options))
        return *exitCode == EXIT_SUCCESS ? EXIT_SUCCESS : EXIT_FAILURE;
    try {
        Driver(options).Serve(std::cin, std::cout);
        return ErrorBoundary::count() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        Console::LogError("{}", error.what());
        return EXIT_FAILURE;
    }
}

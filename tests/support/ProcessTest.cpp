#include "support/ProcessTest.h"

#include "platform/core/Error.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/core/Global.h"

#include <cstdlib>
#include <fstream>

ProcessTest::ProcessTest() {
    // No test plays through the machine's speakers, and so every one of them finds no sound device, whatever the
    // machine has. The loopback device needs none of the sound library's back ends.
    setenv("ALSOFT_DRIVERS", "none", true);
    RestartProcess();
}

ProcessTest::~ProcessTest() {
    EXPECT_EQ(_caughtErrors + ErrorBoundary::count(), _plantedErrors) << testing::PrintToString(errorLines);
    ResetProcessState();
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

void ProcessTest::RestartProcess() {
    _caughtErrors += ErrorBoundary::count();
    ResetProcessState();
    Console::Redirect([this](Console::Severity severity, std::string_view line) {
        logLines.emplace_back(line);
        if (severity == Console::Severity::Error)
            errorLines.emplace_back(line);
    });
}

const std::filesystem::path& ProcessTest::folder() {
    if (_folder.empty()) {
        std::string pattern = std::filesystem::temp_directory_path() / "plyfold-test-XXXXXX";
        Require(mkdtemp(pattern.data()), "Could not make {}.", pattern);
        _folder = pattern;
    }
    return _folder;
}

std::filesystem::path ProcessTest::WriteFile(const std::filesystem::path& name, std::string_view content) {
    const std::filesystem::path path = folder() / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

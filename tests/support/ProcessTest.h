#pragma once

#include "platform/core/Console.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

/// The base of every fixture. A test starts in a fresh process state with its log captured, and fails when an error
/// that it did not plant reaches a boundary.
class ProcessTest : public testing::Test {
protected:
    ProcessTest();
    ~ProcessTest() override;

    /// Declares that `count` more errors are meant to reach a boundary.
    void ExpectCaughtErrors(int count) { _plantedErrors += count; }

    /// Drops all process-wide state, as ending the process and starting another would. Files stay.
    void RestartProcess();

    /// A folder of this test's own, made on first use and removed afterwards.
    const std::filesystem::path& folder();

    /// Writes a file under `folder()`, and returns its path.
    std::filesystem::path WriteFile(const std::filesystem::path& name, std::string_view content);

    /// Every log entry so far, and those of them that are errors.
    std::vector<std::string> logLines, errorLines;

private:
    std::filesystem::path _folder;
    int _plantedErrors = 0;
    int _caughtErrors = 0;
};

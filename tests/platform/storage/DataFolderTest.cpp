#include "platform/storage/DataFolder.h"

#include "platform/storage/Journal.h"
#include "support/DiskFaults.h"
#include "support/ProcessTest.h"

#include <algorithm>

namespace {

class DataFolderTest : public ProcessTest {
protected:
    ptrdiff_t LinesWith(std::string_view part) const {
        return std::ranges::count_if(logLines,
                                     [part](const std::string& line) { return line.find(part) != std::string::npos; });
    }
};

// A disk that stays full must not fill the log with a line a write: each file's failure is told once, and again only
// after the file has been written in between.
TEST_F(DataFolderTest, AFileThatCannotBeWrittenIsLoggedOnceUntilItIsWrittenAgain) {
    DataFolder::Open(folder());
    DataFolder::Write("notifications.json", "old");
    {
        const FullDisk full;
        for (int write = 0; write < 3; ++write) {
            DataFolder::Write("notifications.json", "new");
            Journal::Append("clock", "tick");
        }
        DataFolder::Write("ids.json", "new");
    }
    for (const char* name : {"notifications.json", "journal.jsonl", "ids.json"})
        EXPECT_EQ(LinesWith(fmt::format("Cannot write to {}", name)), 1) << name;
    EXPECT_EQ(DataFolder::Read("notifications.json"), "old") << "whole or not at all";
    EXPECT_FALSE(std::filesystem::exists(folder() / "notifications.json.new"));

    DataFolder::Write("notifications.json", "new");
    EXPECT_EQ(DataFolder::Read("notifications.json"), "new");
    EXPECT_EQ(LinesWith("notifications.json is written again"), 1);
    {
        const FullDisk full;
        DataFolder::Write("notifications.json", "newer");
    }
    EXPECT_EQ(LinesWith("Cannot write to notifications.json"), 2);
}

} // namespace

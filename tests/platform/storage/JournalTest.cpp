/*
 * Checks the exact text of a journal entry, and that a journal near its size limit is set aside.
 */
#include "platform/storage/Journal.h"

#include "platform/storage/DataFolder.h"
#include "support/ProcessTest.h"

using JournalTest = ProcessTest;

TEST_F(JournalTest, KeepsTypesOrderAndRepeatedNames) {
    const std::optional<std::string> absent;
    // Parameters are written as pairs in an array because an object could not keep both values of
    // "n". The invalid byte becomes a replacement character.
    Journal::AppendEvent("s", "log", {{"name", "a\n\xff"}}, {{"n", 1}, {"n", 0.5f}, {"b", true}, {"t", absent}});
    EXPECT_EQ(Journal::Text(), R"({"service":"s","op":"log","args":{"name":"a\n�",)"
                               R"("parameters":[["n",1],["n",0.5],["b",true],["t",null]]}})"
                               "\n");
}

TEST_F(JournalTest, AFullFileMakesWayForANewOne) {
    // Only 10 bytes are left, too few for the first entry.
    WriteFile("journal.jsonl", std::string(Journal::MaxBytes - 10, '\n'));
    DataFolder::Open(folder());
    Journal::Append("s", "first");
    Journal::Append("s", "second");
    EXPECT_EQ(std::ranges::count(Journal::Text(), '\n'), 2);
    EXPECT_TRUE(std::filesystem::exists(folder() / "journal.jsonl.old"));
}

/*
 * Settings are written, the process is restarted on the same folder, and the values are read back
 * through Settings or straight from the SQLite file. Start plays the part of a new launch, so
 * whatever was not committed is lost with the old one. Query works on the file from outside, both
 * to check what was really stored and to plant odd data or a trigger. The later tests take away
 * the disk, the file, the folder or the lock, and check the values left and the errors logged.
 */
#include "platform/storage/Settings.h"

#include "platform/core/Error.h"
#include "platform/storage/DataFolder.h"
#include "support/DiskFaults.h"
#include "support/ProcessTest.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>

#include <fstream>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class SettingsTest : public ProcessTest {
protected:
    // The order matters: the restart lets go of the old store, and the folder must be open before
    // Load looks for the file in it.
    void Start() {
        RestartProcess();
        DataFolder::Open(folder());
        Settings::Load();
    }

    void Save(std::string_view key, int value) {
        Settings::SetInt(key, value);
        Settings::Commit();
    }

    /// Runs SQL on the file as another program would, and returns the first column of each row.
    std::vector<std::string> Query(const char* sql) {
        sqlite3* database = nullptr;
        sqlite3_open((folder() / "settings.db").c_str(), &database);
        std::vector<std::string> rows;
        // It captures nothing, so that it converts to the plain function pointer SQLite takes; the
        // rows come back through the void pointer. A result other than 0 would abort the query.
        const auto collect = [](void* rows, int, char** columns, char**) {
            static_cast<std::vector<std::string>*>(rows)->emplace_back(columns[0]);
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(database, sql, collect, &rows, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
        sqlite3_close(database);
        return rows;
    }
};

} // namespace

TEST_F(SettingsTest, CommittedValuesSurviveARestartWithTheirTypes) {
    // The length of 30 bytes is given because the text holds a zero byte, at which a plain C
    // string would end. The quote and the SQL show that keys and values are never pasted into a
    // statement.
    const std::string awkward("'); DROP TABLE settings; --\0é", 30);
    Start();
    Settings::SetInt("a", -7);
    Settings::SetFloat("b", 2);
    Settings::SetString("c", "12");
    Settings::SetFloat("d", 0.1f);
    Settings::SetString(awkward, awkward);
    Settings::Commit();
    Settings::SetInt("uncommitted", 1);

    Start();
    EXPECT_THAT(Query("SELECT typeof(value) FROM settings WHERE key IN ('a', 'b', 'c') ORDER BY key"),
                ElementsAre("integer", "real", "text"));
    EXPECT_EQ(Settings::GetInt("a"), -7);
    EXPECT_EQ(Settings::GetFloat("d"), 0.1f);
    EXPECT_EQ(Settings::GetString(awkward), awkward);
    EXPECT_FALSE(Settings::HasKey("uncommitted"));
    // A value is not converted to another type: an integer asked for as a float gives the default,
    // and so does the text "12" asked for as an integer.
    EXPECT_EQ(Settings::GetFloat("a", 5), 5);
    EXPECT_EQ(Settings::GetString("b", "other"), "other");
    EXPECT_EQ(Settings::GetInt("c", 5), 5);
    EXPECT_THAT(logLines, ElementsAre());
}

TEST_F(SettingsTest, AKeyWrittenOverAfterACommitIsSavedAgainAndOnlyCommitsWithWritesCount) {
    Start();
    const int64_t before = Settings::Commits();
    Save("a", 1);
    Settings::Commit();
    Settings::SetFloat("a", 2.5f);
    Settings::SetFloat("a", 3.5f);
    Settings::Commit();
    Save("a", 4);
    Settings::SetInt("a", 4);
    Settings::Commit();
    // The three are the first save, the two floats committed together, and the 4. An empty commit
    // does not count, nor does setting the 4 that is already there.
    EXPECT_EQ(Settings::Commits() - before, 3);

    Start();
    EXPECT_EQ(Settings::GetInt("a"), 4);
    EXPECT_THAT(Query("SELECT typeof(value) FROM settings WHERE key = 'a'"), ElementsAre("integer"));
}

TEST_F(SettingsTest, EachKeyAskedForIsNotedOnceWhetherItIsThereOrNot) {
    Start();
    Save("held", 1);
    Settings::GetInt("held");
    Settings::GetFloat("held");
    Settings::GetString("absent");
    Settings::HasKey("asked");
    // The names come back sorted, not in the order asked, and "held" appears once although it was
    // read as two types.
    EXPECT_THAT(Settings::KeysAsked(), ElementsAre("absent", "asked", "held"));
    Start();
    EXPECT_THAT(Settings::KeysAsked(), ElementsAre());
}

TEST_F(SettingsTest, DeletionsAreSaved) {
    Start();
    Save("a", 1);
    Save("b", 2);
    Settings::DeleteKey("a");
    Settings::Commit();
    EXPECT_THAT(Query("SELECT key FROM settings"), ElementsAre("b"));
    // The deletion and the new key share one commit, so the deletion must be applied first or "c"
    // would be lost too.
    Settings::DeleteAll();
    Save("c", 3);
    EXPECT_THAT(Query("SELECT key FROM settings"), ElementsAre("c"));
}

TEST_F(SettingsTest, OddValuesInAFileMadeElsewhereAreHarmless) {
    Query("CREATE TABLE settings(key TEXT PRIMARY KEY, value);"
          "INSERT INTO settings VALUES('big', 1 << 40), ('huge', 1e300), ('null', NULL), ('blob', x'00'), (NULL, 1)");
    Start();
    // 1 << 40 is beyond 32 bits and is clamped to the largest integer, whereas 1e300 does not fit
    // a float and gives the default.
    EXPECT_EQ(Settings::GetInt("big"), INT32_MAX);
    EXPECT_EQ(Settings::GetFloat("huge", 3), 3);
    EXPECT_FALSE(Settings::HasKey("null"));
    EXPECT_FALSE(Settings::HasKey("blob"));
}

TEST_F(SettingsTest, AFailedCommitSavesNothingLogsOnceAndIsRetried) {
    Start();
    // In SQLite, FAIL stops the statement but keeps earlier changes of the transaction. The row
    // "a" is therefore gone only if the commit rolls everything back.
    Query("CREATE TRIGGER refuse BEFORE INSERT ON settings WHEN new.key = 'z' BEGIN SELECT raise(FAIL, 'no'); END");
    Settings::SetInt("a", 1);
    Settings::SetInt("z", 2);
    for (int frame = 0; frame < 200; ++frame)
        Settings::Commit();
    EXPECT_THAT(Query("SELECT key FROM settings"), ElementsAre());
    EXPECT_THAT(errorLines, ElementsAre(HasSubstr("Cannot save")));
    // The value is still served from memory while it cannot be saved.
    EXPECT_EQ(Settings::GetInt("z"), 2);

    Query("DROP TRIGGER refuse");
    // A retry need not come with the very next commit, so the loop allows a hundred for it.
    for (int frame = 0; frame < 100; ++frame)
        Settings::Commit();
    EXPECT_THAT(Query("SELECT key FROM settings ORDER BY key"), ElementsAre("a", "z"));
}

TEST_F(SettingsTest, AStartOnAFullDiskReadsTheSaveAndCatchesUpLater) {
    Start();
    Save("coins", 10);
    RestartProcess();
    int coins = 0;
    {
        const FullDisk full;
        Start();
        coins = Settings::GetInt("coins");
        // Cannot reach the disk yet, but stays pending until the Flush after the disk has room
        // again. The failed commit and the failed Flush together log one error.
        Save("level", 3);
        Settings::Flush();
    }
    EXPECT_EQ(coins, 10);
    EXPECT_THAT(errorLines, ElementsAre(HasSubstr("Cannot save")));
    Settings::Flush();
    Start();
    EXPECT_EQ(Settings::GetInt("coins"), 10);
    EXPECT_EQ(Settings::GetInt("level"), 3);
}

TEST_F(SettingsTest, ADamagedFileIsSetAsideAndTheLastGoodStartTakesItsPlace) {
    const std::filesystem::path file = folder() / "settings.db";
    // An empty file is a valid new database to SQLite, so the second case is not caught by opening
    // it. The fstream opens for reading and writing, which overwrites in place and does not
    // truncate.
    const std::function<void()> damages[] = {
        [&] { WriteFile("settings.db", "not a database at all"); }, [&] { std::filesystem::resize_file(file, 0); },
        [&] { std::filesystem::resize_file(file, 5000); },
        [&] { std::fstream(file).seekp(8192) << std::string(4096, 'x'); }, // Only the index.
    };
    Start();
    Save("coins", 10);
    // This second start finds a good file with 10 in it, and that state is what each damage falls
    // back to. The 99 saved later is never part of a good start, so it is lost.
    Start();
    size_t count = 0;
    for (const auto& damage : damages) {
        Save("coins", 99);
        // Ends the process before the file is touched, so that the damage meets a closed store.
        RestartProcess();
        damage();
        const auto size = std::filesystem::file_size(file);
        Start();
        EXPECT_EQ(errorLines.size(), ++count);
        EXPECT_EQ(Settings::GetInt("coins"), 10);
        EXPECT_THAT(Query("SELECT value FROM settings"), ElementsAre("10"));
        // The damaged file is kept under a numbered name at its full size, and an earlier one is
        // not overwritten.
        EXPECT_EQ(std::filesystem::file_size(folder() / fmt::format("settings.db.damaged-{}", count)), size);
    }
}

TEST_F(SettingsTest, WithNoGoodCopyTheGameStartsAfresh) {
    WriteFile("settings.db", "not a database at all");
    WriteFile("settings.db.backup", "nor is this one");
    Start();
    Save("coins", 1);
    // A second start without another error shows that the fresh file is a sound one.
    Start();
    EXPECT_EQ(Settings::GetInt("coins"), 1);
    EXPECT_THAT(errorLines, ElementsAre(HasSubstr("afresh")));
}

TEST_F(SettingsTest, AFolderThatCannotBeMadeLeavesTheStoreInMemory) {
    // The parent of the folder is a plain file, so no directory can be made there.
    DataFolder::Open(WriteFile("file", "") / "data");
    Settings::Load();
    Save("coins", 4);
    Settings::Flush();
    EXPECT_EQ(Settings::GetInt("coins"), 4);
    EXPECT_THAT(errorLines, ElementsAre(HasSubstr("Cannot use the data folder")));
}

TEST_F(SettingsTest, ASecondGameOnTheFolderIsRefused) {
    const int other = open(folder().c_str(), O_RDONLY);
    // flock locks belong to the open file, not to the process, so a lock taken here conflicts just
    // as one of another program would. Even a shared lock is enough to be refused. Closing the
    // descriptor releases it.
    ASSERT_EQ(flock(other, LOCK_SH), 0);
    EXPECT_THAT([&] { Start(); }, testing::ThrowsMessage<Error>(HasSubstr("already running")));
    close(other);
    EXPECT_NO_THROW(Start());
}

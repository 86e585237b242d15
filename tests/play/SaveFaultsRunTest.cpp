// The whole game on a save that lets it down: damaged, cut short, read-only, or on a disk that is full. Each time it
// starts and plays a level through, says in one line what went wrong, and neither spoils the file nor loses what it
// holds in memory.
//
// PLYFOLD_SAVE_DAMAGES sets how many random damages are tried (one by default), and PLYFOLD_SAVE_DAMAGES_SEED their
// seed; scripts/soak runs the long form.
#include "game/level/LevelService.h"
#include "harness/BoardTest.h"
#include "platform/storage/Settings.h"
#include "platform/storage/SettingsFile.h"
#include "support/DiskFaults.h"
#include "support/Environment.h"

#include <cstring>
#include <fstream>
#include <random>

namespace {

namespace fs = std::filesystem;

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int SeededLevels = 7;
/// Counts the wins, and is saved at each.
constexpr std::string_view WinsKey = "Plyfold.TotalLevelCompletes";

class SaveFaultsRunTest : public BoardTest {
protected:
    fs::path SaveFile(std::string_view suffix = "") const {
        return options.data / fmt::format("settings.db{}", suffix);
    }

    /// A save that a real session has written, so that it holds every key. A crash leaves the session's changes in the
    /// log beside the file.
    void PlayFirstSession(bool crashes) {
        SeedLevel(SeededLevels + 1);
        Boot();
        if (!crashes)
            return Quit();
        // The files as they are while the game runs; closing it would move its log into the file.
        const fs::path aside = folder() / "crashed";
        fs::create_directories(aside);
        for (const char* suffix : {"", "-wal"})
            fs::copy_file(SaveFile(suffix), aside / SaveFile(suffix).filename());
        Kill();
        for (const char* suffix : {"", "-wal"})
            fs::rename(aside / SaveFile(suffix).filename(), SaveFile(suffix));
    }

    void BootAndWin() {
        Boot();
        Tap("PlayButton");
        WaitForBoard();
        WinLevel();
        RunFrames(2);
    }

    /// The wins that the file holds, read as another program would.
    int SavedWins() {
        const SettingValues values = SettingsFile::Read(SaveFile());
        const auto entry = values.find(WinsKey);
        return entry == values.end() ? 0 : static_cast<int>(std::get<int64_t>(entry->second));
    }

    /// Starts on the damaged save, wins a level, and checks that the next start will find it.
    void PlayOnDamage(const fs::path& damaged) {
        const uintmax_t damagedSize = fs::file_size(damaged);
        Boot();
        const int levels = LevelService::CompletedLevels(), wins = Settings::GetInt(WinsKey);
        Tap("PlayButton");
        WaitForBoard();
        WinLevel();
        Quit();
        EXPECT_EQ(SavedWins(), wins + 1);
        // A damage is either unseen, and the values it changed are read as they are, or it is named in a line and the
        // file is kept aside.
        if (errorLines.empty())
            return;
        EXPECT_THAT(errorLines, ElementsAre(HasSubstr("Cannot read")));
        EXPECT_EQ(levels, SeededLevels) << "the copy of the last good start takes the damaged file's place";
        const std::string aside = damaged.filename().string().replace(strlen("settings.db"), 0, ".damaged-1");
        EXPECT_EQ(fs::file_size(damaged.parent_path() / aside), damagedSize);
    }
};

// ---- Damaged files ----------------------------------------------------------------------------------------------

struct Damage {
    friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

    const char* name;
    /// Whether the first session crashed, so that its last changes are in the log beside the file.
    bool crashed;
    /// The file damaged: the save, or its log.
    std::string_view suffix;
    std::function<void(const fs::path&)> apply;
};

void CutTo(const fs::path& file, uintmax_t size) {
    fs::resize_file(file, size);
}

void Overwrite(const fs::path& file, uintmax_t at, std::string_view bytes) {
    std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(static_cast<std::streamoff>(at)) << bytes;
}

const Damage Damages[] = {
    {"CutToNothing", false, "", [](const fs::path& file) { CutTo(file, 0); }},
    {"CutInHalf", false, "", [](const fs::path& file) { CutTo(file, fs::file_size(file) / 2); }},
    {"CutByOneByte", false, "", [](const fs::path& file) { CutTo(file, fs::file_size(file) - 1); }},
    {"Overwritten", false, "", [](const fs::path& file) { Overwrite(file, 0, std::string(fs::file_size(file), 'x')); }},
    {"LogCutInHalf", true, "-wal", [](const fs::path& file) { CutTo(file, fs::file_size(file) / 2); }},
    {"LogOverwritten", true, "-wal", [](const fs::path& file) { Overwrite(file, 32, std::string(4096, '\0')); }},
};

class SaveDamageRunTest : public SaveFaultsRunTest, public testing::WithParamInterface<Damage> {};

TEST_P(SaveDamageRunTest, TheGameStartsAndPlaysAndSavesAgain) {
    PlayFirstSession(GetParam().crashed);
    const fs::path file = SaveFile(GetParam().suffix);
    ASSERT_GT(fs::file_size(file), 4096) << file;
    GetParam().apply(file);
    PlayOnDamage(file);
}

INSTANTIATE_TEST_SUITE_P(Each, SaveDamageRunTest, testing::ValuesIn(Damages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveFaultsRunTest, RandomDamagesOfTheFileOrItsLog) {
    const int64_t count = FromEnvironment("PLYFOLD_SAVE_DAMAGES", 1);
    std::mt19937_64 generator(static_cast<uint64_t>(FromEnvironment("PLYFOLD_SAVE_DAMAGES_SEED", 1)));
    /// From `min` up to `max`, not including it.
    const auto below = [&](int min, int max) { return std::uniform_int_distribution(min, max - 1)(generator); };
    for (int64_t round = 0; round < count && !HasFailure(); ++round) {
        const bool crashed = below(0, 2) == 1;
        PlayFirstSession(crashed);
        const fs::path file = SaveFile(crashed ? "-wal" : "");
        const auto size = static_cast<int>(fs::file_size(file));
        std::string what;
        if (below(0, 4) == 0) {
            const int at = below(0, size);
            CutTo(file, static_cast<uintmax_t>(at));
            what = fmt::format("cut at {}", at);
        } else {
            for (int flips = below(1, 64); flips > 0; --flips) {
                const int at = below(0, size);
                Overwrite(file, static_cast<uintmax_t>(at), std::string(1, static_cast<char>(below(0, 256))));
                what += fmt::format(" {}", at);
            }
            what = "bytes changed at" + what;
        }
        SCOPED_TRACE(fmt::format("round {}: {} of {} ({} bytes)", round, what, file.filename().string(), size));
        PlayOnDamage(file);
        if ((round + 1) % 50 == 0)
            fmt::print(stderr, "save damages: {} of {}\n", round + 1, count);
        errorLines.clear();
        std::error_code ignored;
        fs::remove_all(options.data, ignored);
    }
}

// ---- Files that cannot be written -------------------------------------------------------------------------------

struct Refusal {
    friend void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

    const char* name;
    std::function<std::shared_ptr<void>(const fs::path& data)> apply;
    /// Whether some of the first changes may still be saved before the refusal begins.
    bool fillsUp = false;
};

const Refusal Refusals[] = {
    {"ReadOnlyFile", [](const fs::path& data) { return std::make_shared<ReadOnly>(data / "settings.db"); }},
    {"ReadOnlyFolder", [](const fs::path& data) { return std::make_shared<ReadOnly>(data); }},
    {"FullDisk", [](const fs::path&) { return std::make_shared<FullDisk>(); }},
    {"DiskFillsUpDuringPlay", [](const fs::path&) { return std::make_shared<FullDisk>(3 * 4096); }, true},
};

class SaveRefusedRunTest : public SaveFaultsRunTest, public testing::WithParamInterface<Refusal> {};

TEST_P(SaveRefusedRunTest, TheGamePlaysOnFromMemoryAndTheFileStaysSound) {
    const Refusal& refusal = GetParam();
    SeedLevel(SeededLevels + 1);
    {
        const auto refused = refusal.apply(options.data);
        BootAndWin();
        EXPECT_EQ(Settings::GetInt(WinsKey), 1);
        Quit();
    }
    EXPECT_THAT(errorLines, ElementsAre(HasSubstr("Cannot save")));
    if (refusal.fillsUp)
        EXPECT_THAT(SavedWins(), AnyOf(0, 1));
    else
        EXPECT_EQ(SavedWins(), 0);
    errorLines.clear();

    // Once the disk takes writes again, the next commit saves what was won in the meantime.
    const int wins = SavedWins();
    {
        auto refused = refusal.apply(options.data);
        BootAndWin();
        refused.reset();
        Wait(2);
        Kill();
    }
    EXPECT_EQ(SavedWins(), wins + 1);
    EXPECT_THAT(errorLines, ElementsAre(HasSubstr("Cannot save")));
    for (const auto& entry : fs::directory_iterator(options.data))
        EXPECT_THAT(entry.path().filename().string(), testing::Not(HasSubstr("damaged")));
}

INSTANTIATE_TEST_SUITE_P(Each, SaveRefusedRunTest, testing::ValuesIn(Refusals),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

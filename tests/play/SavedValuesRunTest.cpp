// Each key that the game asks of its save, given a value of another type or an extreme one: the game still starts,
// plays a level, and opens the island. The keys are those that a session from a well-advanced save asks for, so a key
// is covered as soon as the game reads it.
//
// Each value goes under all of its keys at once. PLYFOLD_SAVED_VALUES_ONE_KEY=1 gives each key its turn alone, as the
// long form in scripts/soak does.
#include "game/level/LevelService.h"
#include "harness/BoardTest.h"
#include "platform/storage/Settings.h"
#include "platform/storage/SettingsFile.h"
#include "support/Environment.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

namespace {

namespace fs = std::filesystem;

struct OddValue {
    const char* name;
    SettingValue value;
};

/// Values of one type, each of which goes under the keys in a start of its own.
struct OddValues {
    friend void PrintTo(const OddValues& odd, std::ostream* out) { *out << odd.type; }

    const char* type;
    std::vector<OddValue> values;
    /// Whether a key that holds `saved` (nothing, for a key that is only asked for) is given them. The others keep
    /// theirs, so that the progress they hold lets these values reach as far into the game as they can.
    bool (*takes)(const SettingValue* saved);
};

bool IsText(const SettingValue* saved) {
    return saved && std::holds_alternative<std::string>(*saved);
}

/// Each key is given the values of its own type, and those of another.
const OddValues OddValuesByType[] = {
    {"Integers",
     {{"Largest", INT64_MAX}, {"Smallest", INT64_MIN}, {"MinusOne", int64_t{-1}}},
     [](const SettingValue* saved) { return !IsText(saved); }},
    // Beyond a float counts as absent, and SQLite keeps a NaN as NULL.
    {"Reals",
     {{"LargestFloat", double{FLT_MAX}}, {"Infinity", -HUGE_VAL}, {"NotANumber", NAN}},
     [](const SettingValue*) { return true; }},
    {"Texts",
     {{"Empty", ""},
      {"LongNumber", std::string(100000, '9')},
      {"Negative", "-2147483649"},
      {"LatestTime", "3155378975999999999"},
      {"BrokenJson", R"({"Level":-3,"Type":"Challenge","Data":{"Fails":1e99,"Stars":[)"},
      {"NotUtf8", "\xff\xfe\xc3(, ,Bread,\x80"}},
     [](const SettingValue* saved) { return !saved || IsText(saved); }},
};

constexpr std::string_view LevelsKey = "Plyfold.CompletedLevels", CoinsKey = "Game.Currency";
/// The keys whose values become the levels and the coins at a start: the keys themselves, and those of older versions
/// that are moved or merged into them.
constexpr std::array<std::string_view, 5> ProgressKeys{LevelsKey, "Game.CompletedLevels", "HighestLevel", CoinsKey,
                                                       "currency"};

class SavedValuesRunTest : public BoardTest, public testing::WithParamInterface<OddValues> {
protected:
    /// The keys that a session asks for, from a save far enough on for the island and the challenges.
    std::vector<std::string> KeysOfASession() {
        SeedSave({{std::string(LevelsKey), 24}, {"Plyfold.HighestLevel", 24}, {std::string(CoinsKey), 4000}});
        return StartAndPlay();
    }

    /// Starts the game, wins a level, visits the island, and quits. Gives the keys asked for on the way.
    std::vector<std::string> StartAndPlay(const std::function<void()>& atStart = {}) {
        Boot();
        if (atStart)
            atStart();
        EXPECT_GE(LevelService::CompletedLevels(), 0);
        EXPECT_GE(LevelService::HighestLevel(), 0);
        Tap("PlayButton");
        WaitForBoard();
        WinLevel();
        game().CreateEntity().isIdleOpenWorld(true);
        WaitUntil([] { return game().isIdleWorld(); }, "the island");
        game().CreateEntity().isIdleCloseWorld(true);
        WaitUntil([] { return !game().isIdleWorld(); }, "the way back from the island");
        EXPECT_GE(game().currency().Value, 0);
        EXPECT_GE(game().keys().Value, 0);
        std::vector<std::string> asked = Settings::KeysAsked();
        Quit();
        return asked;
    }

    /// Puts the value under each of the keys, into the save that the first session left.
    void Give(const std::vector<std::string>& chosen, const SettingValue& value) {
        const fs::path save = options.data / "settings.db", kept = folder() / "first-session.db";
        if (!fs::exists(kept))
            fs::copy_file(save, kept);
        fs::copy_file(kept, save, fs::copy_options::overwrite_existing);
        SettingValues values;
        for (const std::string& key : chosen)
            values.emplace(key, value);
        SettingsFile file(save);
        file.Write(values, SettingKeys(chosen.begin(), chosen.end()));
        file.Checkpoint();
    }
};

TEST_P(SavedValuesRunTest, TheGameStartsAndPlays) {
    const std::vector<std::string> asked = KeysOfASession();
    ASSERT_GT(asked.size(), 100);
    const SettingValues saved = SettingsFile::Read(options.data / "settings.db");
    std::vector<std::string> taking;
    for (const std::string& key : asked)
        if (const auto entry = saved.find(key); GetParam().takes(entry == saved.end() ? nullptr : &entry->second))
            taking.push_back(key);
    std::vector<std::vector<std::string>> turns{taking};
    if (FromEnvironment("PLYFOLD_SAVED_VALUES_ONE_KEY", 0) != 0) {
        turns.clear();
        for (const std::string& key : taking)
            turns.push_back({key});
    }
    for (const OddValue& odd : GetParam().values) {
        for (size_t turn = 0; turn < turns.size() && !HasFailure(); ++turn) {
            const auto& chosen = turns[turn];
            SCOPED_TRACE(
                fmt::format("{} under {}", odd.name, chosen.size() == 1 ? chosen.front() : "every key that takes it"));
            Give(chosen, odd.value);
            const auto untouched = [&](std::string_view key) { return std::ranges::find(chosen, key) == chosen.end(); };
            // What no odd value was put under, no odd value elsewhere may take away.
            const auto keepsProgress = [&] {
                EXPECT_EQ(LevelService::CompletedLevels(), std::get<int64_t>(saved.find(LevelsKey)->second));
                EXPECT_EQ(game().currency().Value, std::get<int64_t>(saved.find(CoinsKey)->second));
            };
            StartAndPlay(std::ranges::all_of(ProgressKeys, untouched) ? keepsProgress : std::function<void()>());
            if (chosen.size() == 1 && (turn + 1) % 50 == 0)
                fmt::print(stderr, "{}: {} of {} keys\n", odd.name, turn + 1, turns.size());
        }
    }
}

// What a session saved, the next start takes as it stands: only a value that a start had to change is named in a
// warning.
TEST_F(SavedValuesRunTest, ASaveThatASessionWroteIsTakenWithNoChange) {
    KeysOfASession();
    logLines.clear();
    StartAndPlay();
    EXPECT_THAT(logLines, testing::Not(testing::Contains(testing::StartsWith("The saved "))));
}

// A value that the store itself cannot give as it was saved is named at the start, with the value that the game goes
// on with.
TEST_F(SavedValuesRunTest, AValueThatTheStoreCannotGiveAsSavedIsNamed) {
    const SettingValues values{{std::string(CoinsKey), int64_t{1} << 40},
                               {"Game.Keys", "three"},
                               {std::string(LevelsKey), "ten"},
                               {"Tutorial.Complete", int64_t{2}}};
    SettingKeys keys;
    for (const auto& [key, value] : values)
        keys.insert(key);
    fs::create_directories(options.data);
    SettingsFile(options.data / "settings.db").Write(values, keys);
    Boot();
    EXPECT_EQ(game().currency().Value, INT32_MAX);
    EXPECT_THAT(logLines, testing::IsSupersetOf({
                              "The saved Game.Currency is 1099511627776, which counts as 2147483647.",
                              R"(The saved Game.Keys is "three", which counts as 0.)",
                              R"(The saved Plyfold.CompletedLevels is "ten", which counts as 0.)",
                              "The saved Tutorial.Complete is 2, which counts as false.",
                          }));
    Quit();
}

INSTANTIATE_TEST_SUITE_P(Each, SavedValuesRunTest, testing::ValuesIn(OddValuesByType),
                         [](const auto& info) { return std::string(info.param.type); });

} // namespace

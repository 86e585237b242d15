// Each key that the game asks of its save, given a value of another type or an extreme one: the game still starts,
// plays a level, and opens the island. The keys are those that a session from a well-advanced save asks for, so a key
// is covered as soon as the game reads it.
//
// Each value goes under every key at once. PLYFOLD_SAVED_VALUES_ONE_KEY=1 gives each key its turn alone, as the long
// form in scripts/soak does.
#include "game/level/LevelService.h"
#include "harness/BoardTest.h"
#include "platform/storage/Settings.h"
#include "platform/storage/SettingsFile.h"
#include "support/Environment.h"

#include <cfloat>
#include <cmath>

namespace {

namespace fs = std::filesystem;

struct OddValue {
    friend void PrintTo(const OddValue& odd, std::ostream* out) { *out << odd.name; }

    const char* name;
    SettingValue value;
};

const OddValue OddValues[] = {
    {"LargestInteger", INT64_MAX},
    {"SmallestInteger", INT64_MIN},
    {"MinusOne", int64_t{-1}},
    {"LargestFloat", double{FLT_MAX}},
    {"BeyondFloat", -1e300},
    {"Infinity", HUGE_VAL},
    {"NotANumber", NAN},
    {"Fraction", 0.5},
    {"EmptyText", ""},
    {"LongNumberText", std::string(100000, '9')},
    {"NegativeText", "-2147483649"},
    {"BrokenJson", R"({"Level":-3,"Type":"Challenge","Data":{"Fails":1e99,"Stars":[)"},
    {"NotUtf8", "\xff\xfe\xc3(, ,Bread,\x80"},
};

class SavedValuesRunTest : public BoardTest, public testing::WithParamInterface<OddValue> {
protected:
    /// The keys that a session asks for, from a save far enough on for the island and the challenges.
    std::vector<std::string> KeysOfASession() {
        SeedSave({{"Plyfold.CompletedLevels", 24}, {"Plyfold.HighestLevel", 24}, {"Game.Currency", 4000}});
        StartAndPlay();
        return keys;
    }

    /// Starts the game, wins a level, visits the island, and quits. Notes the keys asked for on the way.
    void StartAndPlay() {
        Boot();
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
        keys = Settings::KeysAsked();
        Quit();
    }

    /// Puts the value under each of the keys, into the save that the first session left.
    void Give(const std::vector<std::string>& chosen) {
        const fs::path save = options.data / "settings.db", kept = folder() / "first-session.db";
        if (!fs::exists(kept))
            fs::copy_file(save, kept);
        fs::copy_file(kept, save, fs::copy_options::overwrite_existing);
        const SettingValues values = [&] {
            SettingValues odd;
            for (const std::string& key : chosen)
                odd.emplace(key, GetParam().value);
            return odd;
        }();
        SettingsFile file(save);
        file.Write(values, SettingKeys(chosen.begin(), chosen.end()));
        file.Checkpoint();
    }

    std::vector<std::string> keys;
};

TEST_P(SavedValuesRunTest, TheGameStartsAndPlays) {
    const std::vector<std::string> asked = KeysOfASession();
    ASSERT_GT(asked.size(), 100);
    std::vector<std::vector<std::string>> turns{asked};
    if (FromEnvironment("PLYFOLD_SAVED_VALUES_ONE_KEY", 0) != 0) {
        turns.clear();
        for (const std::string& key : asked)
            turns.push_back({key});
    }
    for (const auto& chosen : turns) {
        SCOPED_TRACE(chosen.size() == 1 ? chosen.front() : "every key");
        Give(chosen);
        StartAndPlay();
        if (HasFailure())
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Each, SavedValuesRunTest, testing::ValuesIn(OddValues),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// A seeded monkey plays the real game from saves at several stages, and after each move checks that nothing was caught,
// that no balance went below zero, and now and then that a playable level can still be reached, where the live
// entities, objects and tweens must not have grown.
//
// PLYFOLD_MONKEY_FRAMES sets the frames of each stage (a short run by default) and PLYFOLD_MONKEY_SEED the seed;
// PLYFOLD_MONKEY_KEEP_GOING=1 makes a long run go on past a finding, and PLYFOLD_MONKEY_TRACE=1 prints each command as
// it goes. scripts/soak runs the long form. A finding names the seed, the stage and the commands that led to it.
#include "harness/MonkeyMoves.h"
#include "harness/MonkeyWatch.h"
#include "harness/UiTest.h"
#include "model/config/IPlyfoldConfig.h"
#include "support/Environment.h"

#include <algorithm>
#include <cctype>
#include <deque>

namespace {

enum class Stage { Fresh, MiddleLevels, IslandOpen };

std::string_view NameOf(Stage stage) {
    constexpr std::string_view Names[] = {"Fresh", "MiddleLevels", "IslandOpen"};
    return Names[static_cast<int>(stage)];
}

class MonkeyRunTest : public UiTest, public testing::WithParamInterface<Stage> {
protected:
    static constexpr int64_t ShortRunFrames = 4000;
    /// Moves between two walks back to a level.
    static constexpr int MovesBetweenReturns = 40;
    /// Frames between two lines of progress, for a long run that is stopped early.
    static constexpr int64_t FramesBetweenReports = 50000;

    MonkeyRunTest()
        : _seed(static_cast<uint64_t>(FromEnvironment("PLYFOLD_MONKEY_SEED", 1))),
          _keepsGoing(FromEnvironment("PLYFOLD_MONKEY_KEEP_GOING", 0) != 0),
          _traces(FromEnvironment("PLYFOLD_MONKEY_TRACE", 0) != 0),
          _moves(_seed * 31 + static_cast<uint64_t>(GetParam())) {}

    void SeedStage() {
        switch (GetParam()) {
        case Stage::Fresh:
            break;
        case Stage::MiddleLevels:
            SeedSave({{"Plyfold.CompletedLevels", 12}, {"Plyfold.HighestLevel", 12}, {"Game.Currency", 350}});
            break;
        case Stage::IslandOpen:
            SeedSave({{"Plyfold.CompletedLevels", 24}, {"Plyfold.HighestLevel", 24}, {"Game.Currency", 4000}});
            break;
        }
    }

    void Play(int64_t frames) {
        while (_frames < frames) {
            Step();
            if (_moveCount % MovesBetweenReturns == 0)
                ReturnToLevel();
            if (_frames >= _nextReport) {
                Report();
                _nextReport += FramesBetweenReports;
            }
        }
        ReturnToLevel();
        Report();
    }

    void Report() const {
        std::string screens;
        for (const std::string& screen : _watch.screens())
            screens += (screens.empty() ? "" : ", ") + screen;
        fmt::print(stderr, "monkey {} seed {}: {} frames, {} moves, {} restarts, {} comparisons; screens: {}\n",
                   NameOf(GetParam()), _seed, _frames, _moveCount, _restarts, _watch.comparisons(), screens);
    }

private:
    /// The commands that a finding shows: enough to see the way into a screen that there is no way out of.
    static constexpr int KeptCommands = 150;

    void Step() {
        const DriverAnswer screen = Send("screen");
        const MonkeyMove move = _moves.Next(screen, TrySend("board"), IsTutorial());
        ++_moveCount;
        if (move.restarts()) {
            Remember(fmt::format("(restart after {:.0f} s)", move.secondsAway));
            Restart(move.secondsAway);
            ++_restarts;
            _processFrames = 0;
        } else {
            for (size_t begin = 0; begin <= move.line.size();) {
                const size_t end = std::min(move.line.find('\n', begin), move.line.size());
                Do(move.line.substr(begin, end - begin));
                begin = end + 1;
            }
            if (move.resumes)
                Do("resume");
        }
        CountFrames();
        Expect(_watch.Check(Send("stats"), Send("screen"), Balance(), Keys()));
    }

    /// Leaves whatever is open by the way a player would, until a level can be played.
    void ReturnToLevel() {
        // Enough to sit through a few ads and the entrances of a few popups.
        constexpr int MostTries = 150;
        for (int tries = 0; tries < MostTries; ++tries) {
            if (OnPlainLevel()) {
                Do("wait 2");
                CountFrames();
                if (!OnPlainLevel())
                    continue;
                // A stacking tower's height is not known from here, so its counts cannot be compared.
                const DriverAnswer board = Send("board");
                if (!board["stacks"].empty()) {
                    const std::string level =
                        fmt::format("{} {}", board["type"].get<std::string>(), board["picture"].get<int>());
                    Expect(_watch.Compare(level, static_cast<int>(board["stacks"].size()), Send("stats")));
                }
                return;
            }
            Do(WayOut(tries));
            if (tries % 4 == 3)
                Do("wait 1");
            CountFrames();
        }
        Expect(fmt::format("no way back to a playable level; the screen: {}", Send("screen").dump()));
    }

    std::string WayOut(int tries) {
        const DriverAnswer screen = Send("screen");
        // An ad is mostly sat through: closed early, it pays nothing, and the button that showed it is still there.
        if (screen["ad"] == true && _moves.Between(1, 6) > 1)
            return "wait 1";
        // A player looks for the way forward or out first, and else taps what there is.
        constexpr std::array Ways{"play", "close", "continue", "claim", "collect", "back", "nothanks"};
        for (const char* way : Ways)
            for (const DriverAnswer& control : screen["controls"]) {
                const auto path = control["path"].get<std::string>();
                std::string name = path.substr(path.rfind('/') + 1);
                std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
                if (name.find(way) != std::string::npos && _moves.Between(0, 2) > 0)
                    return MonkeyMoves::TapOn(control);
            }
        if (tries % 3 == 0 || screen["controls"].empty())
            return "back";
        return MonkeyMoves::TapOn(screen["controls"][_moves.Between(0, int(screen["controls"].size()) - 1)]);
    }

    bool OnPlainLevel() {
        const DriverAnswer screen = Send("screen");
        _watch.See(screen);
        if (!screen["modals"].empty() || screen["ad"] == true)
            return false;
        const DriverAnswer board = TrySend("board");
        if (board["ok"] != true)
            return false;
        for (const DriverAnswer& flag : board["flags"])
            if (flag != "NoMoreMoves" && flag != "WrongMove")
                return false;
        return true;
    }

    void Do(const std::string& line) {
        Remember(line);
        Send("{}", line);
    }

    void Remember(std::string line) {
        if (_traces)
            fmt::print(stderr, "> {}\n", line);
        _recent.push_back(std::move(line));
        if (_recent.size() > KeptCommands)
            _recent.pop_front();
    }

    void CountFrames() {
        const int64_t frames = Send("stats")["frames"];
        _frames += frames - _processFrames;
        _processFrames = frames;
    }

    void Expect(const std::string& problem) {
        if (problem.empty())
            return;
        std::string recent;
        for (const std::string& line : _recent)
            recent += "\n    " + line;
        Report();
        ADD_FAILURE() << fmt::format("Seed {}, stage {}, move {}, frame {}: {}.\nThe last commands:{}", _seed,
                                     NameOf(GetParam()), _moveCount, _frames, problem, recent);
        if (!_keepsGoing)
            throw std::runtime_error("the monkey stopped");
    }

    static bool IsTutorial() {
        return game().hasCurrentLevel() && game().currentLevel().Value < config().plyfold().TutorialLevels();
    }
    static int64_t Balance() { return game().hasCurrency() ? game().currency().Value : 0; }
    static int64_t Keys() { return game().hasKeys() ? game().keys().Value : 0; }

    uint64_t _seed;
    bool _keepsGoing, _traces;
    MonkeyMoves _moves;
    MonkeyWatch _watch;
    std::deque<std::string> _recent;
    int64_t _frames = 0, _processFrames = 0, _nextReport = FramesBetweenReports;
    int _moveCount = 0, _restarts = 0;
};

TEST_P(MonkeyRunTest, KeepsEveryRuleAndAWayBackToALevel) {
    SeedStage();
    Boot();
    Play(FromEnvironment("PLYFOLD_MONKEY_FRAMES", ShortRunFrames));
}

INSTANTIATE_TEST_SUITE_P(From, MonkeyRunTest, testing::Values(Stage::Fresh, Stage::MiddleLevels, Stage::IslandOpen),
                         [](const testing::TestParamInfo<Stage>& stage) { return std::string(NameOf(stage.param)); });

} // namespace

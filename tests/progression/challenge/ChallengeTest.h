#pragma once

#include "game/level/LevelService.h"
#include "harness/RewardTest.h"
#include "platform/storage/Settings.h"

/// The game with four small challenges, the first of which follows level 10.
class ChallengeTest : public RewardTest {
protected:
    static constexpr const char* WonPopup = "Plyfold ChallengeCompletePopup";
    static constexpr const char* LostPopup = "Plyfold ChallengeFailPopup";
    static constexpr const char* ListScreen = "Plyfold ChallengesScreen";

    ChallengeTest() {
        Layout::FromRows("BBo/ooB").WritePng(options.assets / "levels/TestChallenge.png");
        Set("Plyfold Config:LevelTexturesMiddleBread",
            DriverAnswer(std::vector<std::string>(4, "Levels/TestChallenge")).dump());
        Set("Plyfold Config:ChallengeStart", 10);
        Set("Plyfold ChallengeConfig:Rewards", "[85, 90, 95, 200]");
        Set("Plyfold LevelConfig:RemovedLowerLevels", 0.25);
        Set("Plyfold LevelConfig:ShuffleGroups", 0);
        Set("Plyfold LevelConfig:MinLevelForAds", 1000);
    }

    /// Launches straight into the challenge, from a save that holds level 10 as won, with the challenge to come.
    void PlayChallenge() {
        SeedSave({{"Plyfold.Level.Won", 9}});
        PlayLevel(10);
    }

    void Request(int32_t ordinal) {
        game().CreateEntity().AddStartChallenge(ordinal);
        RunFrames(2);
    }

    void FoldBreadOntoBread() {
        const auto stacks = Stacks();
        for (const auto& [cell, ids] : stacks) {
            const auto right = stacks.find({cell.first + 1, cell.second});
            if (ids.front() == 0 && right != stacks.end() && right->second.front() == 0)
                return DragStack({cell.first, cell.second}, FoldDirection::Right);
        }
        FAIL() << "No two breads lie side by side.";
    }

    /// Such as "Normal 10", or "Challenge 0" with the index.
    std::string Playing() {
        const DriverAnswer board = Send("board");
        const std::string type = board["type"];
        return fmt::format("{} {}", type, board[type == LevelType::Challenge ? "picture" : "level"].get<int>());
    }

    /// Quits the game, or kills it, starts it again and taps Play: what the player finds in play then.
    std::string RestartAndPlay(bool kill) {
        kill ? Kill() : Quit();
        Boot();
        Tap("PlayButton");
        WaitForBoard();
        return Playing();
    }

    static GameEntity Challenge(int32_t index) { return game().GetEntityWithChallengeLevel(index); }
    static ChallengeState StateOf(int32_t index) { return Challenge(index).challengeState().Value; }
};

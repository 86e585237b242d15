// Three numbers, all counted from 0, say where the player is:
//   CompletedLevels  the number of the normal level being played. The player sees it plus 1.
//   HighestLevel     the highest picture reached. It stops at the last one, "the cap".
//   CurrentLevel     what is on the table: a picture's index, or a stacking level's ordinal.
// A start is a request, which the level flow carries out in its next pass.
#pragma once

#include "model/level/LevelMetaData.h"
#include "model/level/LevelType.h"
#include "platform/core/Lifetime.h"

#include <functional>
#include <optional>
#include <string_view>

/// Moves the player between levels.
class LevelService {
public:
    static int32_t CompletedLevels();
    static int32_t CurrentLevel();
    static int32_t HighestLevel();
    static int32_t LevelCount();
    static bool IsAtLevelCap();
    /// How many of the first pictures are never played again, and how many are.
    static int32_t RemovedLowerLevels();
    static int32_t RepeatingLevelCount();

    /// Whether the level is of that `LevelType`. Before the first start it counts as normal.
    static bool IsPlaying(std::string_view levelType);

    /// Jumps to a level number, and makes that the player's progress.
    static void StartLevel(int32_t level);
    static void StartNextLevel();
    static void StartPreviousLevel();
    static void StartCurrentLevel();

    /// Resumes the saved statistics when they are that level's, and begins new ones otherwise.
    static void InitializeMetaData(int32_t level);
    static void InitializeChallengeMetaData(int32_t level);
    /// Changes the statistics of the level being played, and has them saved.
    static void ChangeMetaData(const std::function<void(LevelMetaData&)>& change);

    /// Ends the level being played, and has the provider clear it away.
    static void CleanUp();
    /// The first half of `CleanUp`, for providers: clears the level's flags and ends its lifetime.
    static void EndLevel();
    /// The owner for delayed calls and tweens that must not reach into the next level.
    static Lifetime LevelLifetime();

    /// What the win of the normal level being played leads to: a `LevelType::Challenge`, a `LevelType::Stack`, or a
    /// `LevelType::Normal` level, the next. A challenge wins over a stacking level. While a level link waits, it is a
    /// normal level, which the link's level then replaces.
    static std::string_view NextAfterWin();
    /// Saves the win of the level on the table as its popup's Continue will count it, so that what the win pays lands
    /// beside it, in the frame's one write. A normal level that a challenge or a stacking level follows is saved as won
    /// with that still to come, even while a level link waits, and any other as the next level's progress; a challenge
    /// counts so the win that led to it however it ends, and a stacking level with its tower. A level that has not
    /// ended so saves nothing.
    static void SaveWin();
    /// What `SaveWin` would write now, for a later pass to write: the one that adds the win's coins to the balance.
    static std::function<void()> WinSave();
    /// For what a win pays before its level's coins, a chest or an ingredient: saves the win, and beside it those coins
    /// as owed, so that a kill leaves them to the next start (`CoinsOwed`).
    static void SaveWinBeforeItsCoins();
    /// For a pickup of the win's coins: `WinSave`, which also takes off the mark of those coins owed.
    static std::function<void()> WinSaveWithItsCoins();
    struct OwedCoins {
        int32_t amount, level;
    };
    /// The coins of a saved win that were not paid when the game last ended.
    static std::optional<OwedCoins> CoinsOwed();
    /// For the fail popup: plays the challenge on the table again, and saves the win that led to it as still to come,
    /// with that challenge.
    static void RetryChallenge();
    /// For a normal level that starts: it is the one in play, and a win saved before it leads nowhere now.
    static void ForgetSavedWin();

    /// The ordinal of the next challenge.
    static int32_t ChallengeCurrentLevel();
    static void ChallengeCurrentLevel(int32_t ordinal);
    static void ChallengeSeen();
    static int32_t ChallengeLevelCount();
    static int32_t ChallengeRemovedLowerLevels();
    static int32_t ChallengeRepeatingLevelCount();
    /// Starts the challenge that is due, which a saved win leads to, or else the level that the save has in play.
    static void StartCurrentChallenge();

    /// The ordinal of the next stacking level.
    static int32_t StackingCurrentLevel();
    /// Moves the ordinal past the stacking level `tower`, as its win is saved.
    static void StackLevelSeen(int32_t tower);
    /// Whether a stacking level belongs to `level`, which counts from 1.
    static bool IsInStackInterval(int32_t level);
    /// Starts the stacking level that is due, which a saved win leads to; false when none is. A challenge goes first,
    /// as at the popup's Continue.
    static bool StartCurrentStackingLevel();
};

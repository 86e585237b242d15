#pragma once

#include "harness/BoardTest.h"

/// The game at the end of a level.
class RewardTest : public BoardTest {
protected:
    static constexpr const char* CompletePopup = "Plyfold LevelCompletePopup";
    /// What every win pays here, and what a video makes of it.
    static constexpr int32_t Coins = 20, Multiplied = 60;

    /// Every level is two folds long, and no key, ingredient or special level gets in the way.
    RewardTest();

    /// Overrides one property for the next start; a later call wins.
    void Set(std::string_view assetAndProperty, const auto& json) {
        options.overrides.push_back(fmt::format("{}={}", assetAndProperty, json));
    }

    /// Plays the level shown as `number`, and waits for the popup.
    void Win(int number, std::string_view popup = CompletePopup);
    /// Taps a button that shows a video, and closes that once it has paid.
    void WatchVideo(std::string_view button);

    /// Unlocks ingredients until only so many are still locked.
    static void LeaveLocked(int32_t count);

    static int32_t Balance() { return game().currency().Value; }
};

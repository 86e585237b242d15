#pragma once

#include "model/Contexts.h"

/// What follows a won level. `CompletedLevels` does not count the win yet while its popups are open, though the save
/// may (`LevelService::SaveWin`).
namespace LevelContinuation {

/// Opens the rating popup if the player has not rated, and the completed levels plus `levelsEarly` are in its
/// sequence. Answers whether it did.
bool OfferRating(Contexts& contexts, int32_t levelsEarly = 0);

enum class Next { Challenge, Stacking, NormalLevel };

/// As `LevelService::NextAfterWin`: the player sees no title card of a level that a link's level replaces.
Next WhatIsNext();

/// How the table is hidden while it is set for a challenge or a stacking level.
struct Fade {
    /// Templates; the empty name is none.
    std::string challengeScreen, stackingScreen;
    float seconds = 0;
};

/// Opens `fadeScreen`, unless it is empty. So many seconds later, `request` fills a new entity and all screens close.
void StartBehind(GameContext& game, const std::string& fadeScreen, float seconds,
                 std::function<void(GameEntity)> request);

/// Starts what is next. A normal level counts the win and starts at once; the other two count it when they end.
void StartNext(Contexts& contexts, const Fade& fade);

} // namespace LevelContinuation

#pragma once

#include "model/Contexts.h"

/// What follows a won level. The win is not counted yet while its popups are open.
namespace LevelContinuation {

/// Opens the rating popup if the player has not rated, and the completed levels plus `levelsEarly` are in its
/// sequence. Answers whether it did.
bool OfferRating(Contexts& contexts, int32_t levelsEarly = 0);

enum class Next { Challenge, Stacking, NormalLevel };

/// A challenge wins over a stacking level. While a level link waits, it is a normal level, which the link's level then
/// replaces: the player sees no title card of a level that is not played, and that level stays due.
Next WhatIsNext(Contexts& contexts);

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

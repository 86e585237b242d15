#pragma once

#include "services/trackers/TrackerValues.h"

/// What detailed events add from the game's state. Asking for something that is not there is an error, unless a
/// fallback is named. Challenges are numbered from 1, as trackers get them.
namespace GameFacts {

/// The player's coins.
int Balance();

/// The type of the present level.
std::string Progression();
/// When it began, counted from 1970.
int64_t LevelStartSeconds();
/// How the last attempt ended; "app_start" before the first.
std::string PreviousResult();
/// "meta_data1" to "meta_data3"; each is 0 when the level has none.
Parameters LevelTrackingMetaData();

/// The challenge's type and what is left of its limit; nothing unless a challenge is being played.
Parameters ChallengeProgress(int level);
int ChallengeCost(int level);

/// In coins; nothing for a structure that is paid for with ads.
std::optional<int> StructureCost(TrackerValues::StructureType type, int island, int area, int index);

/// How the skin was just unlocked, and for how much.
Parameters SkinPurchase(const std::string& skinId);

} // namespace GameFacts

#pragma once

/// How far the player has come with a challenge, saved as its number.
enum class ChallengeState { Unavailable = 0, Available = 1, Unlocked = 2, Failed = 3, Completed = 4 };

#pragma once

/// What limits a challenge.
struct ChallengeType {
    static constexpr const char* Moves = "Moves";
    static constexpr const char* Time = "Time";
};

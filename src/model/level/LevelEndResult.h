#pragma once

/// The ways in which an attempt at a level ends, as they are reported.
struct LevelEndResult {
    static constexpr const char* Complete = "complete";
    static constexpr const char* Skip = "skip";
    static constexpr const char* Fail = "fail";
    static constexpr const char* Retry = "retry";
    static constexpr const char* Hint = "hint";
};

#pragma once

/// The kinds of level, as they are saved and reported.
struct LevelType {
    static constexpr const char* Normal = "Normal";
    static constexpr const char* Challenge = "Challenge";
    static constexpr const char* Stack = "Stack";
};

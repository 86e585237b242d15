#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

/// What any run of the game is told from outside.
struct RunOptions {
    /// The default data folder when empty.
    std::filesystem::path data;
    /// The system's locale when empty.
    std::string country, language;
    /// A link that opens the game.
    std::string url;
    bool debug = false;
};

/// A run without a window takes nothing from the machine, so all of it is said here.
struct DriveOptions : RunOptions {
    DriveOptions() : RunOptions{.country = "JP", .language = "English"} {}

    int width = 540, height = 960;
    /// The pixels at the top that are not safe to use.
    int notch = 0;
    uint64_t seed = 1;
    /// The Unix time at the start.
    double clock = 1704067200;
    /// Searched before the game's own, when not empty.
    std::filesystem::path assets;
    /// Each is "ASSET:Property=JSON".
    std::vector<std::string> overrides;
    /// Whether ambient motion steps as in a window that draws on the CPU, and not with every frame.
    bool ambientPace = false;
};

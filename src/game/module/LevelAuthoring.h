// How level pictures are described and named outside the game. Nothing reads these while it runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Plyfold {

/// Marks a set of pictures for import.
struct LevelImportConfig {};

/// Marks the data of an imported level.
struct LevelDataContainer {};

/// The names that imported levels get.
struct LevelImportTags {
    static constexpr const char* GeneratedLevel = "Plyfold GeneratedLevel_";
    static constexpr const char* LevelInfo = "Plyfold LevelInfo";

    static std::string GetLevelName(int32_t level) { return GeneratedLevel + std::to_string(level); }
};

/// What an import produced.
struct LevelInfo {
    explicit LevelInfo(int32_t levelCount) : LevelCount(levelCount) {}

    int32_t LevelCount;
};

/// A ready-made stack, bottom first.
struct IngredientStackPreset {
    std::vector<int32_t> IngredientIds;
};

} // namespace Plyfold

#pragma once

#include "model/level/LevelMetaData.h"

#include <optional>
#include <string>
#include <string_view>

/// A level's statistics as they are saved.
struct LevelMetaDataJson {
    int32_t Level = 0;
    LevelMetaData Data;

    /// Nothing when the text is not such a record. A member that is left out is zero.
    static std::optional<LevelMetaDataJson> Parse(std::string_view text);
    std::string Write(std::string_view type) const;
};

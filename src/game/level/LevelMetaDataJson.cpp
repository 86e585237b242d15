/*
 * Converts a level's statistics to JSON text and back. Parse is lenient about missing members and
 * odd numbers, but refuses the whole record when a member has the wrong type. Write also stores
 * the level type, which Parse does not read, so the caller must know it.
 */
#include "game/level/LevelMetaDataJson.h"

#include "platform/core/Numbers.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

std::optional<LevelMetaDataJson> LevelMetaDataJson::Parse(std::string_view text) {
    // Read as a real number first, so a saved 2.9 becomes 2.
    const auto integer = [](const nlohmann::json& record, const char* name) {
        return TruncateToInt(record.value(name, 0.0));
    };
    const auto real = [](const nlohmann::json& record, const char* name) {
        // Clamped before the cast, since converting a double beyond the range of float is
        // undefined: 1e300 becomes the largest float.
        constexpr double Largest = std::numeric_limits<float>::max();
        return static_cast<float>(std::clamp(record.value(name, 0.0), -Largest, Largest));
    };
    const auto record = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!record.is_object())
        return std::nullopt;
    try {
        const nlohmann::json data = record.value("Data", nlohmann::json::object());
        return LevelMetaDataJson{integer(record, "Level"),
                                 {.Fails = integer(data, "Fails"),
                                  .Duration = real(data, "Duration"),
                                  .Retries = integer(data, "Retries"),
                                  .Skipped = data.value("Skipped", false),
                                  .Hint = data.value("Hint", false),
                                  .Score = real(data, "Score"),
                                  .Stars = integer(data, "Stars")}};
    } catch (const nlohmann::json::type_error&) {
        // Reached when, say, Fails is a string or Data is no object.
        return std::nullopt;
    }
}

std::string LevelMetaDataJson::Write(std::string_view type) const {
    return fmt::format(R"({{"Level":{},"Type":"{}","Data":{{"Fails":{},"Duration":{},"Retries":{},"Skipped":{},)"
                       R"("Hint":{},"Score":{},"Stars":{}}}}})",
                       Level, type, Data.Fails, Data.Duration, Data.Retries, Data.Skipped, Data.Hint, Data.Score,
                       Data.Stars);
}

#include "services/privacy/LtvPredictionAnswer.h"

#include "platform/core/Numbers.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace {

double NumberIn(const nlohmann::json& object, const char* name) {
    const auto member = object.find(name);
    return member != object.end() && member->is_number() ? member->get<double>() : 0;
}

std::string TextIn(const nlohmann::json& object, const char* name) {
    const auto member = object.find(name);
    return member != object.end() && member->is_string() ? member->get<std::string>() : std::string();
}

} // namespace

std::optional<LtvPredictionResponse> ParseLtvPredictionResponse(std::string_view json) {
    const auto object = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (!object.is_object())
        return std::nullopt;
    constexpr double LargestFloat = std::numeric_limits<float>::max();
    return LtvPredictionResponse{
        .predictedLtv = static_cast<float>(std::clamp(NumberIn(object, "predictedLtv"), -LargestFloat, LargestFloat)),
        .conversionValue = TruncateToInt(NumberIn(object, "conversionValue")),
        .segment = TextIn(object, "segment"),
        .modelVersion = TextIn(object, "modelVersion")};
}

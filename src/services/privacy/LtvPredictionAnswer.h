// The prediction server's answer: outside input, which is read without trust.
#pragma once

#include "model/ads/LtvPredictionResponse.h"

#include <optional>
#include <string_view>

/// Nothing when `json` is not a JSON object. A member that is missing, or of another type, keeps its default.
std::optional<LtvPredictionResponse> ParseLtvPredictionResponse(std::string_view json);

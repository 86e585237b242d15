#pragma once

#include <cstdint>
#include <string>

/// What the prediction server expects of this player. The fields are named as in its answer.
struct LtvPredictionResponse {
    float predictedLtv = 0;
    int32_t conversionValue = 0;
    std::string segment;
    std::string modelVersion;
};

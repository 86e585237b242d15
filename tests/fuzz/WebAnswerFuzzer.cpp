// The prediction server's answer, which is the one web answer that the game reads beyond its status and headers.

#include "Fuzzing.h"
#include "services/privacy/LtvPredictionAnswer.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (const auto answer = ParseLtvPredictionResponse(AsText(data, size)))
        Expect(std::isfinite(answer->predictedLtv), "the predicted value is a finite number");
    return 0;
}

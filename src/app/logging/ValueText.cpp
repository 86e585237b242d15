/*
 * Spells numbers with a comma between thousands.
 */
#include "app/logging/ValueText.h"

#include <fmt/format.h>

std::string TwoDecimalsText(double value) {
    constexpr size_t GroupSize = 3;
    std::string text = fmt::format("{:.2f}", value);
    const size_t firstDigit = text.starts_with('-');
    // Works leftwards from the point: "1234567.00" has it at 7, so commas go in at 4 and then at
    // 1. A minus sign is not counted as a digit, so "-123.00" gets none.
    for (size_t at = text.find('.'); at != std::string::npos && at > firstDigit + GroupSize; at -= GroupSize)
        text.insert(at - GroupSize, ",");
    return text;
}

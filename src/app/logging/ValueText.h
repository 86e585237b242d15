// How values are spelt in log lines and in analytics events.
#pragma once

#include <string>

/// "True" or "False".
inline std::string BoolText(bool value) {
    return value ? "True" : "False";
}

/// With exactly two decimals and grouped digits: "1,234.50".
std::string TwoDecimalsText(double value);

#pragma once

#include "app/util/svg/SvgData.h"

#include <string_view>

/// Reads the paths (M, L, H, V, C and Z), rectangles, circles and ellipses of a drawing. Groups, relative commands and
/// transforms other than a rectangle's rotation are ignored. Whatever cannot be read throws an `Error`.
namespace SvgParser {

/// A drawing whose curves ask for more points than this is refused.
inline constexpr size_t MostCurvePoints = 1'000'000;

/// Curves are cut into `pointsPerUnit` points for each unit of their length as written.
SvgData Parse(std::string_view svg, float pointsPerUnit, float scaling);

/// A finite number, in which "," may part the thousands.
float ParseFloat(std::string_view s);
/// The same without ","; `result` is 0 when it fails.
bool TryParseFloat(std::string_view s, float& result);

} // namespace SvgParser

#pragma once

#include "platform/math/Color.h"

#include <string>

namespace StringExtensions {

/// `s` inside the colour markup of a text label. The alpha is left out.
std::string Colorize(std::string_view s, Color color);

std::string Red(std::string_view s);
std::string Yellow(std::string_view s);
std::string Green(std::string_view s);
std::string Magenta(std::string_view s);
std::string Blue(std::string_view s);
std::string Cyan(std::string_view s);
std::string White(std::string_view s);
std::string Gray(std::string_view s);
std::string Black(std::string_view s);

/// "LevelComplete" becomes "level_complete". Only A to Z count as capitals.
std::string CamelCaseToUnderscoreCase(std::string_view s);

} // namespace StringExtensions

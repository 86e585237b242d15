#pragma once

#include <string>
#include <string_view>

namespace Utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

/// Takes the first character off `text`, which is not empty. A malformed sequence gives `Replacement`.
char32_t Take(std::string_view& text);

void Append(std::string& text, char32_t character);
std::string Encode(std::u32string_view characters);

} // namespace Utf8

#pragma once

#include <string>
#include <string_view>

/// Escapes every byte but letters, digits and `-._~`, so that `text` can stand as one part of a URL.
std::string PercentEncode(std::string_view text);

/// Turns each `%XX` into its byte. A plus sign and a malformed sequence stay as they are.
std::string PercentDecode(std::string_view text);

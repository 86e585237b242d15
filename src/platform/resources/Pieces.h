#pragma once

#include <algorithm>
#include <string_view>

inline constexpr std::string_view BlankCharacters = " \t\r\n";

/// `text` without the blanks around it.
constexpr std::string_view WithoutBlanks(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(BlankCharacters), text.size()));
    return text.substr(0, text.find_last_not_of(BlankCharacters) + 1);
}

/// Cuts what comes before the first of `separators` off `text`, and answers it. Both lose the blanks around them.
constexpr std::string_view TakePiece(std::string_view& text, std::string_view separators) {
    text = WithoutBlanks(text);
    const std::string_view piece = text.substr(0, text.find_first_of(separators));
    text = WithoutBlanks(text.substr(std::min(piece.size() + 1, text.size())));
    return WithoutBlanks(piece);
}

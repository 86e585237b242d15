/*
 * Wraps text in a colour tag, or rewrites camel case as lower case with underscores. The named
 * colours are shorthands that go through Colorize.
 */
#include "app/util/StringExtensions.h"

#include <fmt/format.h>

#include <cctype>

namespace StringExtensions {

// The tag carries two hex digits for each of red, green and blue, and alpha is dropped. The text
// itself goes in unescaped.
std::string Colorize(std::string_view s, Color color) {
    const Color32 bytes = Color32::From(color);
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", bytes.r, bytes.g, bytes.b, s);
}

std::string Red(std::string_view s) {
    return Colorize(s, Color::Red);
}

std::string Yellow(std::string_view s) {
    return Colorize(s, {1, 1, 0});
}

std::string Green(std::string_view s) {
    return Colorize(s, {0, 1, 0});
}

std::string Magenta(std::string_view s) {
    return Colorize(s, {1, 0, 1});
}

std::string Blue(std::string_view s) {
    return Colorize(s, {0, 0, 1});
}

std::string Cyan(std::string_view s) {
    return Colorize(s, {0, 1, 1});
}

std::string White(std::string_view s) {
    return Colorize(s, Color::White);
}

std::string Gray(std::string_view s) {
    return Colorize(s, {0.5f, 0.5f, 0.5f});
}

std::string Black(std::string_view s) {
    return Colorize(s, Color::Black);
}

std::string CamelCaseToUnderscoreCase(std::string_view s) {
    std::string result;
    // Starts as true so that a capital at the very beginning gets no underscore.
    bool afterBlank = true;
    for (const char character : s) {
        const bool capital = character >= 'A' && character <= 'Z';
        // "MyGame Level" becomes "my_game level". Capitals in a row are split one by one, so
        // "HTTPGet" becomes "h_t_t_p_get".
        if (capital && !afterBlank)
            result += '_';
        result += capital ? static_cast<char>(character - 'A' + 'a') : character;
        // The cast is needed because isspace is undefined for negative values, which a plain char
        // can hold.
        afterBlank = std::isspace(static_cast<unsigned char>(character));
    }
    return result;
}

} // namespace StringExtensions

/*
 * Converts between UTF-8 and code points, one character at a time. `Take` consumes at least one
 * byte, so a loop until the text is empty comes to an end. `Append` does not check that its
 * character is valid.
 */
#include "platform/text/Utf8.h"

#include <bit>

namespace {

constexpr int TrailBits = 6;
constexpr unsigned TrailMask = 0x3F, TrailMark = 0x80;
/// The first character that needs 0, 1, 2 or 3 trailing bytes.
constexpr char32_t FirstWithTrail[] = {0, 0x80, 0x800, 0x10000};

bool IsScalarValue(char32_t character) {
    return character < 0xD800 || (character > 0xDFFF && character <= 0x10FFFF);
}

} // namespace

char32_t Utf8::Take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length; a single one marks a trailing byte, which
    // cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return Replacement;

    char32_t character = lead & (0x7Fu >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The unfitting byte stays in `text` and is read as the next start.
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1)
            return Replacement;
        character = character << TrailBits | (text.front() & TrailMask);
        text.remove_prefix(1);
    }
    // Refuses overlong forms: C0 80 decodes to 0, which needs no trailing byte.
    return character >= FirstWithTrail[length - 1] && IsScalarValue(character) ? character : Replacement;
}

void Utf8::Append(std::string& text, char32_t character) {
    int trail = 3;
    while (character < FirstWithTrail[trail])
        --trail;
    // For two trailing bytes the shift gives 0x3FE0, of which the cast keeps E0.
    const unsigned leadMark = trail == 0 ? 0 : 0xFF80u >> trail;
    text += static_cast<char>(leadMark | character >> (TrailBits * trail));
    while (trail-- > 0)
        text += static_cast<char>(TrailMark | (character >> (TrailBits * trail) & TrailMask));
}

std::string Utf8::Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters)
        Append(text, character);
    return text;
}

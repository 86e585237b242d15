/*
 * Reads the short texts for alignment, padding and offset. The padding and offset readers first
 * count the words, then hand the whole text to the vector reader that fits and spread the result
 * over their fields.
 */
#include "platform/canvas/Placement.h"

#include "platform/resources/Pieces.h"

namespace {

int CountWords(const Value& value) {
    int words = 0;
    // TakePiece shortens the view from the front, and the loop ends once nothing is left; empty
    // text counts as 0.
    for (std::string_view rest = value.text(); !rest.empty(); ++words)
        TakePiece(rest, BlankCharacters);
    return words;
}

} // namespace

std::optional<Alignment> Alignment::Parse(std::string_view name) {
    // Rows run from the bottom up, so that indices halve into fractions: "top" is row 2, column 1
    // and gives (0.5, 1).
    constexpr std::string_view Names[3][3] = {
        {"bottom-left", "bottom", "bottom-right"}, {"left", "center", "right"}, {"top-left", "top", "top-right"}};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (name == Names[row][column])
                return Alignment{Vector2(column, row) * 0.5f};
    return std::nullopt;
}

void ValueReader<Alignment>::Read(const Value& value, Alignment& target, const Fields&) {
    const std::optional<Alignment> alignment = Alignment::Parse(value.text());
    if (!alignment)
        value.Fail("\"" + value.text() + "\" is not a place such as center, top, left or bottom-right");
    target = *alignment;
}

void ValueReader<Padding>::Read(const Value& value, Padding& target, const Fields& fields) {
    Vector4 edges;
    if (CountWords(value) == 2) {
        Vector2 pair;
        ValueReader<Vector2>::Read(value, pair, fields);
        // "8 4" becomes 8, 4, 8, 4: left and right 8, top and bottom 4.
        edges = {pair, pair};
    } else {
        ValueReader<Vector4>::Read(value, edges, fields);
    }
    target = {edges[0], edges[1], edges[2], edges[3]};
}

void ValueReader<Offset>::Read(const Value& value, Offset& target, const Fields& fields) {
    if (CountWords(value) == 3) {
        ValueReader<Vector3>::Read(value, target.value, fields);
    } else {
        // Any count but three is read as a flat pair, with a depth of 0.
        Vector2 flat;
        ValueReader<Vector2>::Read(value, flat, fields);
        target.value = {flat, 0};
    }
}

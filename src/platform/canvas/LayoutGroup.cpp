/*
 * Measures and places the children of rows, columns and grids. PreferredLength adds up what the
 * members want, and Arrange turns the room inside the padding into a start and a length for each,
 * set with Span. Both go through ForEachMember, so they agree on who takes part. Positions count
 * from the bottom left, so columns and grid rows are turned round to begin at the top. Widths must
 * be arranged before heights, since a grid's row count can depend on its width.
 */
#include "platform/canvas/LayoutGroup.h"

#include "platform/canvas/Layout.h"
#include "platform/canvas/LayoutElement.h"
#include "platform/core/Numbers.h"
#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(HorizontalLayoutGroup);
REGISTER_SCRIPT(VerticalLayoutGroup);
REGISTER_SCRIPT(GridLayoutGroup);

namespace {

float Flexibility(const RectTransform& member, bool isShort) {
    const LayoutElement* wishes = member.parts().layoutElement;
    // When room is short, a member that shrinks counts as 1, whatever its flexible share.
    return !wishes ? 0 : isShort && wishes->shrinks ? 1 : wishes->flexible;
}

/// The length of `count` things in a line, of `total` length together, with gaps between them.
float WithGaps(float total, int count, float spacing) {
    // An empty line has no gaps, rather than minus one.
    return total + spacing * static_cast<float>(std::max(count - 1, 0));
}

} // namespace

template <class Visit>
void LayoutGroup::ForEachMember(Visit visit) const {
    rectTransform().ForEachActiveChild([&](RectTransform& child) {
        if (!child.parts().layoutElement || !child.parts().layoutElement->ignoreLayout())
            visit(child);
    });
}

float LayoutGroup::AlignedStart(int axis, float length) const {
    // With a room of 300, a block of 100 and a fraction of 0.5, the block starts 100 past the low
    // padding.
    return padding.low()[axis] + (Room(axis) - length) * align.fraction[axis];
}

float LayoutGroup::Room(int axis) const {
    return rectTransform().rect().size()[axis] - padding.total()[axis];
}

void LayoutGroup::Bind(Fields& fields) {
    BIND(padding, align);
}

float LineLayoutGroup::PreferredLength(int axis) const {
    float total = 0, longest = 0;
    int count = 0;
    ForEachMember([&](const RectTransform& member) {
        const float length = Layout::PreferredLength(member, axis);
        total += length;
        longest = std::max(longest, length);
        ++count;
    });
    return padding.total()[axis] + (axis == _along ? WithGaps(total, count, spacing) : longest);
}

void LineLayoutGroup::Arrange(int axis) {
    if (axis == _along)
        ArrangeAlong();
    else
        ArrangeAcross(axis);
}

void LineLayoutGroup::ArrangeAlong() {
    const float wanted = PreferredLength(_along) - padding.total()[_along];
    const bool isShort = wanted > Room(_along);
    float shares = 0;
    ForEachMember([&](const RectTransform& member) { shares += Flexibility(member, isShort); });
    const float block = shares > 0 ? Room(_along) : wanted;
    // Negative when room is short: members that want 400 in a room of 300, with two shares between
    // them, lose 50 per share. Without shares, the block keeps its wanted length and the alignment
    // places it, even if it overflows.
    const float perShare = shares > 0 ? (block - wanted) / shares : 0;
    const float start = AlignedStart(_along, block);

    float used = 0;
    ForEachMember([&](RectTransform& member) {
        const float length =
            std::max(Layout::PreferredLength(member, _along) + perShare * Flexibility(member, isShort), 0.0f);
        // A column fills its block from the high end. In a block of 100 with a spacing of 10,
        // members of 30 and 60 start at 70 and 0.
        member.Span(_along, start + (_along == AxisX ? used : block - used - length), length);
        used += length + spacing;
    });
}

void LineLayoutGroup::ArrangeAcross(int axis) {
    // Members across the line do not share the room; each may take all of it.
    const float room = Room(axis);
    ForEachMember([&](RectTransform& member) {
        const float length = Layout::GivenLength(member, axis).value_or(room);
        member.Span(axis, AlignedStart(axis, length), length);
    });
}

void LineLayoutGroup::Bind(Fields& fields) {
    LayoutGroup::Bind(fields);
    BIND(spacing);
}

Vector2Int GridLayoutGroup::Shape() const {
    // Without it, rounding could take a column from a grid that fits exactly.
    constexpr float Slack = 0.01f;
    int count = 0;
    ForEachMember([&](const RectTransform&) { ++count; });
    // A row of n cells has n - 1 gaps, so one spacing is added to the room before dividing. Cells
    // of 100 with gaps of 10 in a room of 320 give 330 / 110, which is 3 columns.
    const int fitting = FloorToInt((Room(AxisX) + spacing.x + Slack) / (cellSize.x + spacing.x));
    // At least one column, even in an empty grid or one narrower than a cell, keeps the divisions
    // by it valid.
    const int across = columns > 0 ? columns : std::clamp(fitting, 1, std::max(count, 1));
    // Rounds up, so that a partly filled row counts: 7 members in 3 columns make 3 rows.
    return {across, (count + across - 1) / across};
}

float GridLayoutGroup::PreferredLength(int axis) const {
    const int cells = Shape()[axis];
    return padding.total()[axis] + WithGaps(cellSize[axis] * static_cast<float>(cells), cells, spacing[axis]);
}

void GridLayoutGroup::Arrange(int axis) {
    const Vector2Int shape = Shape();
    const float start = AlignedStart(axis, PreferredLength(axis) - padding.total()[axis]);
    int index = 0;
    ForEachMember([&](RectTransform& member) {
        // Row 0 is the bottom one here. In a grid of 3 columns and 3 rows, index 0 lands in cell
        // (0, 2), at the top left, and index 4 in (1, 1).
        const Vector2 cell(index % shape.x, shape.y - 1 - index / shape.x);
        member.Span(axis, start + (cell * (cellSize + spacing))[axis], cellSize[axis]);
        ++index;
    });
}

void GridLayoutGroup::Bind(Fields& fields) {
    LayoutGroup::Bind(fields);
    BIND(cellSize, spacing, columns);
}

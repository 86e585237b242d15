/*
 * Finds where the overlay shows pictures that cameras draw, and splits areas round them.
 * `VisitPictures` walks the overlay's batches for two of the functions: `PicturesIn` gathers a box
 * for each item found, in the form that `CutAt` takes, while `EndIn` stops at the first and asks
 * whether anything still visible lies beneath it.
 */
#include "platform/render/Underlay.h"

#include <ranges>

namespace {
bool Reaches(const QuadList::Item& item, const QuadList::Batch& batch, const Damage::Area& area, Vector2Int screen) {
    const std::optional<Damage::Area> touched = Damage::TouchedBy(item, batch.clip, screen);
    return touched && Damage::Overlap(*touched, area);
}

/// Calls `visit` with each of the items from `first` to before `end` that shows a camera's picture within `area`, in
/// the order drawn, until it returns true.
template <class Visit>
void VisitPictures(const DrawList& list, const Damage::Area& area, uint32_t first, uint32_t end, const Visit& visit) {
    const std::span<const QuadList::Item> items = list.overlay.items();
    for (const QuadList::Batch& batch : list.overlay.batches()) {
        const bool showsPicture = batch.sprites && std::ranges::any_of(list.rigs, [&](const CameraPass& rig) {
                                      return rig.target.get() == batch.sprites.get();
                                  });
        if (!showsPicture)
            continue;
        // The batch's run is cut to the asked range: items 10 to 19 with `first` 15 and `end` 30
        // leave 15 to 19.
        for (uint32_t i = std::max(batch.first, first); i < std::min(batch.first + batch.count, end); ++i)
            if (items[i].paint == QuadList::Paint::Sprite && Reaches(items[i], batch, area, list.screen.size) &&
                visit(i, batch))
                return;
    }
}
} // namespace

std::vector<Damage::Area> Underlay::PicturesIn(const DrawList& list, const Damage::Area& area, uint32_t first,
                                               uint32_t end) {
    std::vector<Damage::Area> boxes;
    const Vector2Int screen = list.screen.size;
    VisitPictures(list, area, first, end, [&](uint32_t i, const QuadList::Batch& batch) {
        // The dereference holds because an item is visited only if the same `TouchedBy` call gave
        // it an area.
        const Damage::Area box =
            Damage::OnGrid(*Damage::TouchedBy(list.overlay.items()[i], batch.clip, screen), Damage::Grid, screen);
        boxes.push_back({glm::max(box.min, area.min), glm::min(box.max, area.max)});
        return false;
    });
    return boxes;
}

std::vector<Damage::Area> Underlay::CutAt(const Damage::Area& area, std::vector<Damage::Area> boxes) {
    for (int axis = 0; axis < 2 && !boxes.empty(); ++axis) {
        const int across = 1 - axis;
        std::ranges::sort(boxes, {}, [&](const Damage::Area& box) { return box.min[axis]; });
        bool sideBySide = true;
        // Boxes that touch pass, but an overlap, or a box that does not span `area` from side to
        // side, fails this axis.
        for (size_t k = 0; k < boxes.size(); ++k)
            sideBySide &= boxes[k].min[across] == area.min[across] && boxes[k].max[across] == area.max[across] &&
                          (k == 0 || boxes[k - 1].max[axis] <= boxes[k].min[axis]);
        if (!sideBySide)
            continue;
        std::vector<Damage::Area> pieces;
        const auto addBetween = [&](int low, int high) {
            Damage::Area piece = area;
            piece.min[axis] = low;
            piece.max[axis] = high;
            if (low < high)
                pieces.push_back(piece);
        };
        // With `area` from 0 to 100 and boxes at 20 to 40 and 60 to 100, the pieces are 0 to 20,
        // 20 to 40, 40 to 60 and 60 to 100; the empty gap at the end is left out.
        int from = area.min[axis];
        for (const Damage::Area& box : boxes) {
            addBetween(from, box.min[axis]);
            pieces.push_back(box);
            from = box.max[axis];
        }
        addBetween(from, area.max[axis]);
        return pieces;
    }
    return {area};
}

std::optional<uint32_t> Underlay::EndIn(const DrawList& list, const Damage::Area& area, uint32_t first, uint32_t end) {
    std::optional<uint32_t> found;
    VisitPictures(list, area, first, end, [&](uint32_t i, const QuadList::Batch&) {
        found = i;
        return true;
    });
    // What an opaque item hides is drawn from that item on.
    if (found && *found <= std::max(first, list.overlay.CoveredIn(Rect::MinMax(area.min, area.max))))
        return std::nullopt;
    // Something lies beneath the picture here: with `first` 0 and 3 from `CoveredIn`, a picture at
    // 5 has items 3 and 4 under it, while one at 3 has none.
    return found;
}

#include "platform/render/Damage.h"

#include "platform/render/PixelsAround.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <unordered_set>
#include <utility>

namespace {
constexpr int Grid = Damage::Grid;
/// Two areas are drawn as one while what that one holds beside them is at most this share of the smaller: a small
/// change far from a large one is drawn apart from it.
constexpr float JoinedWaste = 0.3f;

using Area = Damage::Area;

/// An overlay item as it is drawn: with its batch's clip and textures.
struct Placed {
    const QuadList::Item* item;
    const QuadList::Batch* batch;

    bool operator==(const Placed& other) const {
        return *item == *other.item && batch->sprites == other.batch->sprites && batch->glyphs == other.batch->glyphs &&
               batch->clip == other.batch->clip;
    }
};

std::vector<Placed> Flatten(const QuadList& quads) {
    std::vector<Placed> placed;
    placed.reserve(quads.items().size());
    for (const QuadList::Batch& batch : quads.batches())
        for (const QuadList::Item& item : quads.items().subspan(batch.first, batch.count))
            placed.push_back({&item, &batch});
    return placed;
}

Area Union(const Area& a, const Area& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

std::optional<Area> Touched(const Placed& placed, Vector2Int screen) {
    return Damage::TouchedBy(*placed.item, placed.batch->clip, screen);
}

/// Whether two rectangles meet along the whole of a side of each.
bool Abut(const Rect& a, const Rect& b) {
    return (a.y == b.y && a.height == b.height && (a.max().x == b.x || b.max().x == a.x)) ||
           (a.x == b.x && a.width == b.width && (a.max().y == b.y || b.max().y == a.y));
}

/// What the item hides wholly within its clip, if anything.
std::optional<Rect> HiddenBy(const Placed& placed) {
    std::optional<Rect> place = QuadList::Hides(*placed.item);
    if (place && placed.batch->clip)
        place = place->Intersection(*placed.batch->clip);
    return place && !place->empty() ? place : std::nullopt;
}

/// Adds what an item hides wholly, if anything. The slices of a stretched sprite meet, and are kept as one, which hides
/// a larger share of what changes behind it.
void AddHidden(const Placed& placed, std::vector<Rect>& hidden) {
    const std::optional<Rect> place = HiddenBy(placed);
    if (!place)
        return;
    const auto beside = std::ranges::find_if(hidden, [&](const Rect& each) { return Abut(each, *place); });
    if (beside != hidden.end())
        *beside = Rect::MinMax(glm::min(beside->min(), place->min()), glm::max(beside->max(), place->max()));
    else
        hidden.push_back(*place);
}

/// The whole pixels that `place` holds of `area` along `axis`, if it reaches all the way across `area` the other way;
/// none if it leaves some of it uncovered that way.
std::optional<std::pair<int, int>> HeldAlong(const Rect& place, const Area& area, int axis) {
    const int across = 1 - axis;
    if (place.min()[across] > static_cast<float>(area.min[across]) ||
        place.max()[across] < static_cast<float>(area.max[across]))
        return std::nullopt;
    return std::pair(static_cast<int>(std::ceil(place.min()[axis])), static_cast<int>(std::floor(place.max()[axis])));
}

/// What of `area` the `hidden` rectangles leave, less each of them that reaches across it and over one of its ends, so
/// that a rectangle is left; none when they hide it all.
std::optional<Area> LessHidden(Area area, std::span<const Rect> hidden) {
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (const Rect& place : hidden)
            for (int axis = 0; axis < 2; ++axis) {
                const auto held = HeldAlong(place, area, axis);
                if (!held)
                    continue;
                const auto [low, high] = *held;
                int& min = area.min[axis];
                int& max = area.max[axis];
                if (low <= min && high > min) {
                    min = std::min(high, max);
                    trimmed = true;
                } else if (high >= max && low < max) {
                    max = std::max(low, min);
                    trimmed = true;
                }
                if (min >= max)
                    return std::nullopt;
            }
    }
    return area;
}

/// The rows of `piece` above and below `cut`, which lies within it, and the columns beside it; some may hold no pixel.
std::array<Area, 4> Round(const Area& piece, const Area& cut) {
    return {Area{piece.min, {piece.max.x, cut.min.y}}, Area{{piece.min.x, cut.max.y}, piece.max},
            Area{{piece.min.x, cut.min.y}, {cut.min.x, cut.max.y}},
            Area{{cut.max.x, cut.min.y}, {piece.max.x, cut.max.y}}};
}

/// Adds the pieces of `area` that the `hidden` rectangles leave: round each that hides a large share of a piece, the
/// rows above and below it and the columns beside it, so that a change behind a large opaque item, such as turning
/// rays behind a popup's window, is drawn only where it shows.
void AddUnhidden(const Area& area, std::span<const Rect> hidden, std::vector<Area>& areas) {
    // A smaller share costs more passes over the draws than it spares.
    constexpr int64_t LargeShare = 4;
    const size_t first = areas.size();
    areas.push_back(area);
    for (const Rect& place : hidden) {
        // Whole pixels only.
        const Vector2Int low(glm::ceil(place.min())), high(glm::floor(place.max()));
        for (size_t i = first; i < areas.size();) {
            const Area piece = areas[i];
            // Within the grid's lines, so that the pieces stay on the grid.
            const Area cut{(glm::max(low, piece.min) + Grid - 1) / Grid * Grid,
                           glm::min(high, piece.max) / Grid * Grid};
            if (!glm::all(glm::lessThan(cut.min, cut.max)) || cut.size() * LargeShare < piece.size()) {
                ++i;
                continue;
            }
            areas[i] = areas.back();
            areas.pop_back();
            for (const Area& left : Round(piece, cut))
                if (left.size() > 0)
                    areas.push_back(left);
        }
    }
}

/// Sweeps until no two are worth joining; the order of the areas does not matter.
template <class Worth>
void JoinNear(std::vector<Area>& areas, const Worth& worthJoining) {
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < areas.size(); ++i)
            for (size_t j = i + 1; j < areas.size();)
                if (worthJoining(areas[i], areas[j])) {
                    areas[i] = Union(areas[i], areas[j]);
                    areas[j] = areas.back();
                    areas.pop_back();
                    joined = true;
                } else {
                    ++j;
                }
    }
}

/// Joins areas that overlap or lie close, and then the closest until few are left.
void Join(std::vector<Area>& areas, Vector2Int screen) {
    // Joining many would take long, so they are first marked on a coarser grid.
    constexpr size_t ManyAreas = 64;
    for (int grid = Grid * 4; areas.size() > ManyAreas; grid *= 2)
        areas = Damage::Coarsened(areas, grid, screen);
    // What a larger area holds already, or reaches across and over one end of, need not be drawn again.
    std::ranges::sort(areas, std::greater(), &Area::size);
    for (size_t i = 0; i < areas.size(); ++i) {
        const Rect larger = Rect::MinMax(areas[i].min, areas[i].max);
        for (size_t j = areas.size(); j-- > i + 1;)
            if (Damage::Overlap(areas[i], areas[j])) {
                if (const std::optional<Area> left = LessHidden(areas[j], std::span(&larger, 1)))
                    areas[j] = *left;
                else
                    areas.erase(areas.begin() + static_cast<ptrdiff_t>(j));
            }
    }
    JoinNear(areas, [](const Area& a, const Area& b) {
        return static_cast<float>(Union(a, b).size() - a.size() - b.size()) <=
               JoinedWaste * static_cast<float>(std::min(a.size(), b.size()));
    });
    while (areas.size() > Damage::MostAreas) {
        size_t bestI = 0, bestJ = 1;
        int64_t leastWaste = std::numeric_limits<int64_t>::max();
        for (size_t i = 0; i < areas.size(); ++i)
            for (size_t j = i + 1; j < areas.size(); ++j)
                if (const int64_t waste = Union(areas[i], areas[j]).size() - areas[i].size() - areas[j].size();
                    waste < leastWaste) {
                    leastWaste = waste;
                    bestI = i;
                    bestJ = j;
                }
        areas[bestI] = Union(areas[bestI], areas[bestJ]);
        areas[bestJ] = areas.back();
        areas.pop_back();
    }
}
/// Cuts an area in up to three where an opaque item reaches across it and one of its edges runs through it, while
/// there is room for more areas: the part that it hides is then drawn from that item up, and not over all beneath.
/// Each cover is what one item hides, as an area is drawn from one item that hides it all: a part that only slices
/// side by side hide together would be drawn from where the rest is, and its cut would cost another pass for nothing.
void CutAtCovers(std::vector<Area>& areas, std::span<const Rect> covers) {
    // A cut costs another pass over the draws, worth it only for a part of some size.
    constexpr int ThinnestHidden = 2 * Grid;
    for (size_t i = 0; i < areas.size() && areas.size() + 2 <= Damage::MostAreas; ++i) {
        const Area area = areas[i];
        std::optional<Area> hidden;
        int cutAxis = 0;
        for (const Rect& cover : covers)
            for (int axis = 0; axis < 2; ++axis) {
                const auto held = HeldAlong(cover, area, axis);
                if (!held)
                    continue;
                Area part = area;
                part.min[axis] = std::max(area.min[axis], held->first);
                part.max[axis] = std::min(area.max[axis], held->second);
                // One that hides all of it needs no cut.
                if (part.max[axis] - part.min[axis] >= ThinnestHidden && part != area &&
                    (!hidden || part.size() > hidden->size())) {
                    hidden = part;
                    cutAxis = axis;
                }
            }
        if (!hidden)
            continue;
        areas[i] = *hidden;
        Area below = area, above = area;
        below.max[cutAxis] = hidden->min[cutAxis];
        above.min[cutAxis] = hidden->max[cutAxis];
        for (const Area& piece : {below, above})
            if (piece.size() > 0)
                areas.push_back(piece);
    }
}
} // namespace

bool Damage::Overlap(const Area& a, const Area& b) {
    return glm::all(glm::lessThan(a.min, b.max)) && glm::all(glm::lessThan(b.min, a.max));
}

Area Damage::OnGrid(const Area& area, int grid, Vector2Int screen) {
    return {area.min / grid * grid, glm::min((area.max + grid - 1) / grid * grid, screen)};
}

std::optional<Area> Damage::TouchedBy(const QuadList::Item& item, const std::optional<Rect>& clip, Vector2Int screen) {
    Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Quad::Corner& corner : item.quad.corners) {
        low = glm::min(low, corner.position);
        high = glm::max(high, corner.position);
    }
    if (item.reach < QuadList::Unbounded) {
        // Within the ellipse that the reach draws round its middle, whose bounds a turn does not widen.
        const auto& [bottomLeft, topLeft, topRight, bottomRight] = item.quad.corners;
        const Vector2 middle = (bottomLeft.position + topRight.position) * 0.5f,
                      across = (bottomRight.position - bottomLeft.position) * 0.5f,
                      up = (topLeft.position - bottomLeft.position) * 0.5f;
        // Smaller levels of the texture blend about a pixel of the screen's beyond its edge.
        constexpr float Blended = 2;
        const Vector2 half = item.reach * glm::sqrt(across * across + up * up) + Blended;
        low = glm::max(low, middle - half);
        high = glm::min(high, middle + half);
    }
    if (clip) {
        low = glm::max(low, glm::floor(clip->min()));
        high = glm::min(high, glm::ceil(clip->max()));
    }
    const Rect around = PixelsAround(low, high);
    const Vector2Int min = glm::max(Vector2Int(around.min()), 0), max = glm::min(Vector2Int(around.max()), screen);
    if (!glm::all(glm::lessThan(min, max)))
        return std::nullopt;
    return Area{min, max};
}

std::vector<Area> Damage::Coarsened(const std::vector<Area>& areas, int grid, Vector2Int screen) {
    const Vector2Int cells = (screen + grid - 1) / grid;
    std::vector<bool> marked(static_cast<size_t>(cells.x * cells.y));
    for (const Area& area : areas)
        for (int y = area.min.y / grid; y <= (area.max.y - 1) / grid; ++y)
            for (int x = area.min.x / grid; x <= (area.max.x - 1) / grid; ++x)
                marked[static_cast<size_t>(y * cells.x + x)] = true;
    std::vector<Area> runs;
    for (int y = 0; y < cells.y; ++y)
        for (int x = 0; x < cells.x; ++x) {
            if (!marked[static_cast<size_t>(y * cells.x + x)])
                continue;
            const int start = x;
            while (x + 1 < cells.x && marked[static_cast<size_t>(y * cells.x + x + 1)])
                ++x;
            const Area run{{start * grid, y * grid}, glm::min(Vector2Int(x + 1, y + 1) * grid, screen)};
            const auto above = std::ranges::find_if(runs, [&](const Area& each) {
                return each.min.x == run.min.x && each.max.x == run.max.x && each.max.y == run.min.y;
            });
            if (above != runs.end())
                above->max.y = run.max.y;
            else
                runs.push_back(run);
        }
    return runs;
}

int64_t Damage::Area::size() const {
    const Vector2Int extent = glm::max(max - min, 0);
    return int64_t{extent.x} * extent.y;
}

std::vector<Area> Damage::ShownOf(const QuadList& overlay, Vector2Int screen, const Texture& texture, Vector2Int size,
                                  int grid) {
    std::vector<Area> areas;
    const Vector2 scale(size);
    const Rect wholeScreen = Rect::MinMax({0, 0}, Vector2(screen));
    for (const QuadList::Batch& batch : overlay.batches()) {
        if (batch.sprites.get() != &texture)
            continue;
        for (const QuadList::Item& item : overlay.items().subspan(batch.first, batch.count)) {
            if (item.paint != QuadList::Paint::Sprite)
                continue;
            const auto& corners = item.quad.corners;
            Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
            for (const Quad::Corner& corner : corners) {
                low = glm::min(low, corner.uv);
                high = glm::max(high, corner.uv);
            }
            // An upright quad shows only the piece of the texture under its clip; any other, the piece it spans.
            const Vector2 place0 = corners[0].position, place2 = corners[2].position;
            const bool upright = corners[1].position.x == place0.x && corners[3].position.y == place0.y &&
                                 corners[1].uv.x == corners[0].uv.x && corners[3].uv.y == corners[0].uv.y &&
                                 place0.x != place2.x && place0.y != place2.y;
            if (upright) {
                const Rect place = Rect::MinMax(glm::min(place0, place2), glm::max(place0, place2));
                const Rect seen = place.Intersection(batch.clip.value_or(wholeScreen).Intersection(wholeScreen));
                if (seen.empty())
                    continue;
                const auto uvAt = [&](Vector2 point) {
                    return corners[0].uv + (point - place0) / (place2 - place0) * (corners[2].uv - corners[0].uv);
                };
                const Vector2 a = uvAt(seen.min()), b = uvAt(seen.max());
                low = glm::min(a, b);
                high = glm::max(a, b);
            }
            const Vector2Int min = glm::max(Vector2Int(glm::floor(low * scale)) - 1, 0),
                             max = glm::min(Vector2Int(glm::ceil(high * scale)) + 1, size);
            if (glm::all(glm::lessThan(min, max)))
                areas.push_back({min, max});
        }
    }
    // Marked on the grid first, pieces that overlap by the pixel beyond them become runs that only touch, and join
    // only where that wastes little: a neighbour that does not show is not drawn for the one pixel of it beside one
    // that does.
    areas = Coarsened(areas, grid, size);
    Join(areas, size);
    return areas;
}

std::vector<Damage::Cover> Damage::CoversOf(const QuadList& overlay, Vector2Int screen, uint32_t first, uint32_t end) {
    std::vector<Cover> covers;
    for (const QuadList::Batch& batch : overlay.batches())
        for (uint32_t i = std::max(batch.first, first + 1); i < std::min(batch.first + batch.count, end); ++i) {
            std::optional<Rect> place = QuadList::Hides(overlay.items()[i]);
            if (!place)
                continue;
            if (batch.clip)
                place = place->Intersection(*batch.clip);
            const Area hidden{glm::max(Vector2Int(glm::ceil(place->min())), 0),
                              glm::min(Vector2Int(glm::floor(place->max())), screen)};
            if (hidden.size() >= PixelsWorthADraw)
                covers.push_back({i, hidden});
        }
    return covers;
}

void Damage::AddUncovered(const Area& area, std::span<const QuadList::Item> items, std::span<const Cover> covers,
                          std::vector<Area>& parts) {
    // The pixels of `items` that a cut spares.
    const auto spared = [&](const Area& cut) {
        int64_t pixels = 0;
        for (const QuadList::Item& item : items) {
            Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
            for (const Quad::Corner& corner : item.quad.corners) {
                low = glm::min(low, corner.position);
                high = glm::max(high, corner.position);
            }
            const Vector2 size = glm::max(glm::min(high, Vector2(cut.max)) - glm::max(low, Vector2(cut.min)), 0.0f);
            pixels += static_cast<int64_t>(size.x * size.y);
        }
        return pixels;
    };
    const size_t first = parts.size();
    parts.push_back(area);
    for (const Cover& cover : covers)
        for (size_t i = first; i < parts.size();) {
            const Area part = parts[i];
            const Area cut{glm::max(cover.hidden.min, part.min), glm::min(cover.hidden.max, part.max)};
            if (!glm::all(glm::lessThan(cut.min, cut.max))) {
                ++i;
                continue;
            }
            const std::array<Area, 4> round = Round(part, cut);
            const int64_t left = std::ranges::count_if(round, [](const Area& each) { return each.size() > 0; });
            // Each part left is drawn apart: what the cut spares must pay for the draws it adds.
            if (spared(cut) < (left - 1) * PixelsWorthADraw) {
                ++i;
                continue;
            }
            parts[i] = parts.back();
            parts.pop_back();
            for (const Area& each : round)
                if (each.size() > 0)
                    parts.push_back(each);
        }
}

Damage Damage::Between(const DrawList& drawn, const DrawList& next) {
    // The scene is one picture, drawn again whole when anything in it changes.
    if (drawn.screen != next.screen)
        return Whole();
    // A texture that was updated, or that a camera drew into again, changed whatever shows it.
    std::unordered_set<const Texture*> redrawn;
    for (const TextureVersion& shown : next.overlayTextures)
        if (const auto before = std::ranges::find(drawn.overlayTextures, shown.texture, &TextureVersion::texture);
            before != drawn.overlayTextures.end() && before->version != shown.version)
            redrawn.insert(shown.texture);
    for (const CameraPass& rig : next.rigs)
        if (std::ranges::find(drawn.rigs, rig) == drawn.rigs.end()) {
            if (ShowsTexture(next.screen, *rig.target))
                return Whole();
            redrawn.insert(rig.target.get());
        }

    const Vector2Int screen = next.screen.size;
    // What both draw first and last is the same; between, an item that differs from the one in its place damages
    // where each of them lies, and when the counts differ, every item between does. What an opaque item above it
    // hides cannot show, however it changed, as long as that item is the same in both: one of the last ones, or,
    // while the counts agree, one between that did not change.
    const std::vector<Placed> before = Flatten(drawn.overlay), after = Flatten(next.overlay);
    const size_t shortest = std::min(before.size(), after.size());
    size_t head = 0, tail = 0;
    while (head < shortest && before[head] == after[head])
        ++head;
    while (tail < shortest - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    std::vector<Rect> hidden;
    for (const Placed& placed : std::span(after).last(tail))
        AddHidden(placed, hidden);
    std::vector<Area> areas;
    const auto add = [&](const Placed& placed, bool mayBeHidden) {
        std::optional<Area> touched = Touched(placed, screen);
        if (touched && mayBeHidden)
            touched = LessHidden(*touched, hidden);
        if (touched)
            AddUnhidden(OnGrid(*touched, Grid, screen), mayBeHidden ? std::span(hidden) : std::span<const Rect>(),
                        areas);
    };
    const std::span<const Placed> oldMiddle = std::span(before).subspan(head, before.size() - head - tail),
                                  newMiddle = std::span(after).subspan(head, after.size() - head - tail);
    // From the top down, so that each meets what hides it first.
    const bool paired = oldMiddle.size() == newMiddle.size();
    for (size_t i = std::max(oldMiddle.size(), newMiddle.size()); i-- > 0;) {
        if (paired && oldMiddle[i] == newMiddle[i]) {
            AddHidden(newMiddle[i], hidden);
            continue;
        }
        if (i < oldMiddle.size())
            add(oldMiddle[i], true);
        if (i < newMiddle.size())
            add(newMiddle[i], true);
    }
    if (!redrawn.empty())
        for (const Placed& placed : after)
            // Only the items that show such a texture; others in their batches, such as plain ones, are as they were.
            if ((placed.item->paint == QuadList::Paint::Sprite && redrawn.contains(placed.batch->sprites.get())) ||
                (placed.item->paint == QuadList::Paint::Glyph && redrawn.contains(placed.batch->glyphs.get())))
                add(placed, false);

    Join(areas, screen);
    int64_t damaged = 0;
    for (const Area& area : areas)
        damaged += area.size();
    if (static_cast<float>(damaged) > MostPartialShare * static_cast<float>(int64_t{screen.x} * screen.y))
        return Whole();
    std::vector<Rect> covers;
    for (const Placed& placed : after)
        if (const std::optional<Rect> place = HiddenBy(placed))
            covers.push_back(*place);
    CutAtCovers(areas, covers);
    return {.whole = false, .areas = std::move(areas)};
}

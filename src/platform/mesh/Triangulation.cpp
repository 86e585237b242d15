/*
 * Fills outlines with triangles and then improves their shape. Each hole is assigned to the
 * smallest outline around it and joined to that ring by a bridge walked both ways, which leaves
 * one ring to clip ears from. Edges are then flipped while a neighbour's corner lies inside a
 * triangle's circumcircle, and inner points are inserted last, each followed by more flips. A map
 * from directed edges to triangles finds the two sides of an edge, so every change to a triangle
 * must go through it. Points are kept as doubles, though they arrive as floats.
 */
#include "platform/mesh/Triangulation.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <unordered_map>

namespace {

using Point = glm::dvec2;

/// Twice the signed area of a triangle: positive when the path a, b, c turns left.
double Turn(Point a, Point b, Point c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Strict on both sides: segments that merely touch or share an end give a product of 0 and do not
// cross.
bool SegmentsCross(Point a, Point b, Point c, Point d) {
    return Turn(a, b, c) * Turn(a, b, d) < 0 && Turn(c, d, a) * Turn(c, d, b) < 0;
}

/// Whether the segment from a to b runs through `point`, its ends aside.
bool PassesThrough(Point a, Point b, Point point) {
    return Turn(a, b, point) == 0 && glm::dot(a - point, b - point) < 0;
}

/// Whether `point` lies inside the circle through the anticlockwise a, b and c, by more than rounding.
bool InCircumcircle(Point a, Point b, Point c, Point point) {
    // Lifts the corners onto a paraboloid around the point, where the sign of the determinant
    // tells inside from outside. For (1, 0), (0, 1), (-1, 0) and the point (0, 0) it is 2, so
    // inside.
    const auto lifted = [&](Point p) { return glm::dvec3(p - point, glm::dot(p - point, p - point)); };
    const glm::dmat3 rows(lifted(a), lifted(b), lifted(c));
    const double scale = rows[0].z + rows[1].z + rows[2].z;
    // Both sides grow with the fourth power of length, so the tolerance suits any size. Without
    // it, four points on one circle could be flipped to and fro by rounding.
    return glm::determinant(rows) > 1e-12 * scale * scale;
}

/// Joins each hole to its outline, clips ears off the ring that results, then flips edges until no sliver is left.
class Triangulator {
public:
    using Ring = std::vector<uint32_t>;
    using Triangle = std::array<uint32_t, 3>;

    // Indices go on from the points already held, so the order of calls fixes the numbering that
    // callers see.
    Ring AddPoints(std::span<const Vector2> points) {
        Ring ring(points.size());
        std::iota(ring.begin(), ring.end(), _points.size());
        _points.insert(_points.end(), points.begin(), points.end());
        return ring;
    }

    void Fill(Ring ring, std::vector<Ring> holes) {
        const auto x = [&](uint32_t point) { return _points[point].x; };
        // Each hole is turned to start at its rightmost point, where its bridge begins.
        for (Ring& hole : holes)
            std::ranges::rotate(hole, std::ranges::max_element(hole, {}, x));
        // The rightmost hole always has a clear way to the ring.
        std::ranges::sort(holes, {}, [&](const Ring& hole) { return x(hole[0]); });
        // A hole is dropped from the list only after it is joined. Until then it is an obstacle to
        // bridges, and afterwards its edges are part of the ring.
        for (; !holes.empty(); holes.pop_back())
            JoinLastHole(ring, holes);

        const size_t first = _triangles.size();
        ClipEars(std::move(ring));
        for (size_t i = first; i < _triangles.size(); ++i)
            QueueEdges(_triangles[i]);
        FlipQueuedEdges();
    }

    // Splits the triangle around the point into three; a point outside all triangles is left
    // unused. One on an edge makes a flat triangle, which the flips can swap away if the edge has
    // a neighbour.
    void Insert(uint32_t point) {
        const auto around = std::ranges::find_if(_triangles, [&](const Triangle& t) { return Covers(t, point); });
        if (around == _triangles.end())
            return;
        // Copied, because the first Store overwrites this slot and the next ones may move the
        // array.
        const auto [a, b, c] = *around;
        QueueEdges(*around);
        Store(around - _triangles.begin(), {a, b, point});
        Store(_triangles.size(), {b, c, point});
        Store(_triangles.size(), {c, a, point});
        FlipQueuedEdges();
    }

    std::vector<uint32_t> Indices() const {
        std::vector<uint32_t> indices;
        for (const Triangle& triangle : _triangles)
            indices.insert(indices.end(), triangle.begin(), triangle.end());
        return indices;
    }

private:
    // Direction is part of the key: 1 to 2 is 4294967298, while 2 to 1 is another number. The two
    // triangles at an inner edge run along it in opposite directions and so do not collide.
    static uint64_t EdgeKey(uint32_t from, uint32_t to) { return uint64_t{from} << 32 | to; }

    static Triangle CornerAt(const Ring& ring, size_t i) {
        return {ring[(i + ring.size() - 1) % ring.size()], ring[i], ring[(i + 1) % ring.size()]};
    }

    double TurnOf(uint32_t a, uint32_t b, uint32_t c) const { return Turn(_points[a], _points[b], _points[c]); }
    double TurnOf(const Triangle& t) const { return TurnOf(t[0], t[1], t[2]); }

    // Takes an anticlockwise triangle and counts its border as covered.
    bool Covers(const Triangle& t, uint32_t point) const {
        return TurnOf(t[0], t[1], point) >= 0 && TurnOf(t[1], t[2], point) >= 0 && TurnOf(t[2], t[0], point) >= 0;
    }

    /// Whether the way from a ring's corner to `point` starts inside the ring.
    bool OpensTowards(const Triangle& corner, uint32_t point) const {
        const bool leftOfIn = TurnOf(corner[0], corner[1], point) > 0;
        const bool leftOfOut = TurnOf(corner[1], corner[2], point) > 0;
        // A corner that turns left is narrower than a half turn, so the point must be left of both
        // edges. At a reflex corner, left of either is enough.
        return TurnOf(corner) > 0 ? leftOfIn && leftOfOut : leftOfIn || leftOfOut;
    }

    // A way that runs exactly through a corner crosses neither edge there by the strict test,
    // hence the second one. Its own ends do not block it.
    bool Blocks(const Ring& ring, Point from, Point to) const {
        for (size_t i = 0; i < ring.size(); ++i) {
            const Point a = _points[ring[i]], b = _points[ring[(i + 1) % ring.size()]];
            if (SegmentsCross(from, to, a, b) || PassesThrough(from, to, a))
                return true;
        }
        return false;
    }

    // Tries the ring's corners from the nearest on and falls back to the nearest if none is clear.
    // Ring 0 1 2 3 and hole 4 5 6, joined at corner 1, become 0 1 4 5 6 4 1 2 3: both ends of the
    // bridge appear twice.
    void JoinLastHole(Ring& ring, const std::vector<Ring>& holes) const {
        Ring detour = holes.back();
        const uint32_t start = detour[0];
        std::vector<size_t> corners(ring.size());
        std::iota(corners.begin(), corners.end(), 0);
        std::ranges::sort(corners, {}, [&](size_t i) { return glm::distance(_points[ring[i]], _points[start]); });
        const auto clear = std::ranges::find_if(corners, [&](size_t i) {
            const auto blocks = [&](const Ring& other) { return Blocks(other, _points[start], _points[ring[i]]); };
            return OpensTowards(CornerAt(ring, i), start) && !blocks(ring) && std::ranges::none_of(holes, blocks);
        });
        const size_t corner = clear == corners.end() ? corners[0] : *clear;
        detour.insert(detour.end(), {start, ring[corner]});
        ring.insert(ring.begin() + corner + 1, detour.begin(), detour.end());
    }

    // Points at the same position as a corner are passed over, since bridges repeat points and the
    // copies would otherwise forbid the ear.
    bool IsEar(const Ring& ring, const Triangle& corner) const {
        return TurnOf(corner) > 0 && std::ranges::none_of(ring, [&](uint32_t point) {
                   const auto coincides = [&](uint32_t own) { return _points[own] == _points[point]; };
                   return Covers(corner, point) && std::ranges::none_of(corner, coincides);
               });
    }

    /// The next ear from `start` on. A ring that is flat or crosses itself may have none: its thinnest corner will do.
    size_t FindEar(const Ring& ring, size_t start) const {
        size_t thinnest = 0;
        for (size_t step = 0; step < ring.size(); ++step) {
            const size_t i = (start + step) % ring.size();
            if (IsEar(ring, CornerAt(ring, i)))
                return i;
            if (std::abs(TurnOf(CornerAt(ring, i))) < std::abs(TurnOf(CornerAt(ring, thinnest))))
                thinnest = i;
        }
        return thinnest;
    }

    void ClipEars(Ring ring) {
        // Each round removes one point, so a ring of n gives n - 2 triangles: the nine points of a
        // joined 4 and 3 give seven. The search goes on beyond the last ear, so that the cuts
        // spread round the ring instead of fanning from one corner.
        for (size_t ear = 0; ring.size() >= 3; ring.erase(ring.begin() + ear)) {
            ear = FindEar(ring, ear + 1);
            Store(_triangles.size(), CornerAt(ring, ear));
        }
    }

    // Replaces a triangle or appends one, and points its three directed edges at the slot. Edges
    // that the old triangle alone had stay in the map until the caller erases them.
    void Store(size_t slot, Triangle triangle) {
        _triangles.resize(std::max(_triangles.size(), slot + 1));
        _triangles[slot] = triangle;
        for (int i = 0; i < 3; ++i)
            _sides[EdgeKey(triangle[i], triangle[(i + 1) % 3])] = {slot, triangle[(i + 2) % 3]};
    }

    void QueueEdges(const Triangle& t) { _queue.insert(_queue.end(), {{t[0], t[1]}, {t[1], t[2]}, {t[2], t[0]}}); }

    void FlipQueuedEdges() {
        while (!_queue.empty()) {
            const auto [a, b] = _queue.back();
            _queue.pop_back();
            // A border edge has a triangle on one side only and is never flipped. Queued edges
            // that an earlier flip removed are not found either.
            const auto left = _sides.find(EdgeKey(a, b)), right = _sides.find(EdgeKey(b, a));
            if (left == _sides.end() || right == _sides.end())
                continue;
            const auto [leftSlot, c] = left->second;
            const auto [rightSlot, d] = right->second;
            // Both new triangles must turn left, or the other diagonal would leave the
            // four-cornered area.
            const bool convex = TurnOf(a, d, c) > 0 && TurnOf(d, b, c) > 0;
            // If c and d are already joined elsewhere, a flip would give that edge a second pair
            // of triangles and overwrite its map entry.
            const bool taken = _sides.contains(EdgeKey(c, d)) || _sides.contains(EdgeKey(d, c));
            if (!convex || taken || !InCircumcircle(_points[a], _points[b], _points[c], _points[d]))
                continue;
            _sides.erase(left);
            _sides.erase(right);
            Store(leftSlot, {a, d, c});
            Store(rightSlot, {d, b, c});
            // The flip changed the triangles beside these four outer edges, so each is tested
            // again.
            _queue.insert(_queue.end(), {{a, d}, {d, b}, {b, c}, {c, a}});
        }
    }

    /// The triangle to the left of an edge, and its third corner.
    struct Side {
        size_t slot;
        uint32_t apex;
    };

    std::vector<Point> _points;
    std::vector<Triangle> _triangles;
    std::unordered_map<uint64_t, Side> _sides;
    std::vector<std::pair<uint32_t, uint32_t>> _queue;
};

/// The smallest area that holds all of outline `index` when that is a hole; otherwise `index` itself.
size_t OwnerOfOutline(std::span<const Outline> outlines, size_t index) {
    const Outline& hole = outlines[index];
    if (SignedArea(hole) >= 0)
        return index;
    size_t owner = index;
    for (size_t i = 0; i < outlines.size(); ++i) {
        const float area = SignedArea(outlines[i]);
        // A positive area rules out the hole itself and other holes. Inside outlines of area 100
        // and 9, a hole goes to the 9.
        if (area > 0 && (owner == index || area < SignedArea(outlines[owner])) &&
            std::ranges::all_of(hole, [&](Vector2 point) { return Contains(outlines[i], point); }))
            owner = i;
    }
    return owner;
}

} // namespace

// Sums a fan from the first point, where parts outside a hollow outline cancel out. A unit square
// gives 1 + 1, halved to 1; fewer than three points give 0.
float SignedArea(const Outline& outline) {
    double twice = 0;
    for (size_t i = 2; i < outline.size(); ++i)
        twice += Turn(outline[0], outline[i - 1], outline[i]);
    return static_cast<float>(twice / 2);
}

bool Contains(const Outline& outline, Vector2 point) {
    bool inside = false;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // Counts the edges to the right of the point at its height; an odd count means inside. A
        // corner level with the point counts as below it, so a ray through a corner is not counted
        // twice by the edges that meet there.
        if ((a.y > point.y) != (b.y > point.y) && (Turn(a, b, point) > 0) == (b.y > a.y))
            inside = !inside;
    }
    return inside;
}

std::vector<uint32_t> Triangulate(std::span<const Outline> outlines, std::span<const Vector2> innerPoints) {
    Triangulator triangulator;
    std::vector<Triangulator::Ring> rings(outlines.size());
    std::vector<std::vector<Triangulator::Ring>> holes(outlines.size());
    for (size_t i = 0; i < outlines.size(); ++i) {
        // Points are added in outline order, holes too, which makes the indices match the points
        // laid end to end. A hole that has an owner leaves its own ring empty, and Fill makes no
        // triangles from that.
        const size_t owner = OwnerOfOutline(outlines, i);
        (owner == i ? rings[i] : holes[owner].emplace_back()) = triangulator.AddPoints(outlines[i]);
    }
    for (size_t i = 0; i < outlines.size(); ++i)
        triangulator.Fill(std::move(rings[i]), std::move(holes[i]));
    // Only after every area is filled, as Insert needs a triangle to split.
    for (const uint32_t point : triangulator.AddPoints(innerPoints))
        triangulator.Insert(point);
    return triangulator.Indices();
}

/*
 * Paints a tree of steps on a square of pixels in memory. Run walks the steps in order and
 * multiplies their placements on the way down. Groups hand on their brush and stencil, outlines
 * are filled by each pixel's distance from their edge and then serve as the stencil for the steps
 * under them, and the remaining steps lay a pattern over the surface. Everything ends in Blend,
 * which mixes into the one shared buffer, so later steps cover earlier ones. Run divides the alpha
 * out of that buffer at the end.
 */
#include "Painter.h"

#include "Curves.h"
#include "Outlines.h"
#include "platform/math/Scalar.h"

#include <glm/gtx/transform.hpp>

#include <algorithm>
#include <functional>

namespace models {

namespace {

constexpr int PaintFineness = 2;

/// How shapes are painted. A group hands it down to the shapes in it.
struct Brush {
    // The lengths are in the easel's units and are turned into pixels by its scale alone, so a
    // group that scales its shapes leaves their strokes and soft edges as wide as before.
    Color color = Color::White;
    std::optional<Color> edge;
    float fade = 0.03f, soft = 0, grow = 0, stroke = 0;

    // What the step does not set keeps the value of the brush above it.
    Brush With(const Step& step) const {
        return {step.Colour("color", color), step.Has("edge") ? step.Colour("edge") : edge,
                step.Number("fade", fade),   step.Number("soft", soft),
                step.Number("grow", grow),   step.Number("stroke", stroke)};
    }
};

/// A number for each pixel of a rectangle.
struct Patch {
    // `corner` belongs to the rectangle; `corner + size` is just outside it.
    Vector2Int corner, size;
    std::vector<float> values;

    Patch(Vector2Int min, Vector2Int max, float fill)
        : corner(min), size(glm::max(max - min, 0)), values(size.x * size.y, fill) {}

    // Does not check the range: the pixel must lie in the rectangle. Use ValueOrZero for one that
    // may not.
    float& at(int x, int y) { return values[(y - corner.y) * size.x + x - corner.x]; }

    float ValueOrZero(Vector2Int pixel) const {
        const Vector2Int p = pixel - corner;
        return p.x >= 0 && p.y >= 0 && p.x < size.x && p.y < size.y ? values[p.y * size.x + p.x] : 0;
    }

    // The action gets each value by reference and may replace it.
    template <class Action>
    void ForEach(Action action) {
        for (int y = corner.y; y < corner.y + size.y; ++y)
            for (int x = corner.x; x < corner.x + size.x; ++x)
                action(Vector2Int(x, y), at(x, y));
    }
};

/// How far inside `outline` each pixel lies, in pixels; exact as far as `reach` on either side.
Patch DepthsIn(const Outline& outline, float reach) {
    Vector2 min = outline[0], max = min;
    for (const Vector2 point : outline)
        std::tie(min, max) = std::pair(glm::min(min, point), glm::max(max, point));
    // Every pixel starts at `reach`, so one that no edge comes near ends as plus or minus `reach`.
    // The outline must have at least one point.
    Patch depths(glm::floor(min - reach), glm::floor(max + reach) + 1.0f, reach);

    // For each row of pixels, the x of every place where the outline crosses it.
    std::vector<std::vector<float>> crossings(depths.size.y);
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vector2 a = outline[i], b = outline[(i + 1) % outline.size()], edge = b - a;
        const Vector2Int from = glm::floor(glm::min(a, b) - reach), to = glm::floor(glm::max(a, b) + reach);
        // The product of `gauge` and an offset tells how far along the edge the nearest point
        // lies, from 0 to 1. For the edge (4,0) and the offset (1,3) it is 0.25, which leaves a
        // distance of 3. The small addend lets two equal points pass without a division by zero.
        const Vector2 gauge = edge / (glm::dot(edge, edge) + 1e-9f);
        for (int y = from.y; y <= to.y; ++y) {
            // Only one end may lie above the row. So a corner that lies exactly on a row is
            // counted once where the outline passes through, and a level edge never reaches the
            // division by `edge.y`.
            if ((a.y > y) != (b.y > y))
                crossings[y - depths.corner.y].push_back(a.x + edge.x * (y - a.y) / edge.y);
            for (int x = from.x; x <= to.x; ++x) {
                const Vector2 offset = Vector2(x, y) - a;
                depths.at(x, y) =
                    std::min(depths.at(x, y), glm::length(offset - edge * Clamp01(glm::dot(offset, gauge))));
            }
        }
    }
    depths.ForEach([&](Vector2Int pixel, float& depth) {
        // An odd number of crossings to the left means inside. Where an outline overlaps itself,
        // the doubled part therefore counts as outside.
        const auto passed =
            std::ranges::count_if(crossings[pixel.y - depths.corner.y], [&](float x) { return x < pixel.x; });
        depth = passed % 2 ? depth : -depth;
    });
    return depths;
}

/// How strongly a step that covers the whole surface shows at a place, given from 0 to 1 across the step's own square.
using Pattern = std::function<float(Vector2)>;

// The second layer has twice the cells at less than half the weight. Cells are rounded to whole
// numbers, at least 1, so that a whole number of them spans the square.
float LayeredNoise(Vector2 place, Vector2 cells, float seed) {
    const auto layer = [&](float fineness) {
        const Vector2 count = glm::max(glm::round(cells * fineness), 1.0f);
        return Noise({place * count, seed + fineness}, {count, 256});
    };
    return 0.7f * layer(1) + 0.3f * layer(2);
}

// With the default levels, noise up to 0.3 shows nothing, 0.55 shows half and 0.8 or more shows
// fully.
Pattern Mottle(const Step& step) {
    const Vector2 cells = step.Size("cells", Vector3(8)), levels = step.Vector("levels", {0.3f, 0.8f, 0});
    const float seed = step.Count("seed", 0, 0);
    return [=](Vector2 place) { return glm::smoothstep(levels.x, levels.y, LayeredNoise(place, cells, seed)); };
}

Pattern Stripes(const Step& step) {
    const float count = step.Count("", 1), width = step.Number("width", 0.5f), warp = step.Number("warp", 0);
    // The lower limit keeps the two edges of the smoothstep apart.
    const float blur = std::max(step.Number("blur", 0.1f), 1e-3f);
    const Vector2 cells = step.Size("cells", Vector3(3));
    return [=](Vector2 place) {
        const float across = glm::fract(place.y * count + warp * (LayeredNoise(place, cells, count) - 0.5f));
        // `width` is the stripe's share of each period. At 0.5 with a blur of 0.1, the stripe is
        // full from 0.3 to 0.7 of the period, half there at 0.25 and 0.75, and gone at 0.2 and
        // 0.8.
        return glm::smoothstep(-blur, blur, width - 2 * std::abs(across - 0.5f));
    };
}

/// The shadows of a plain weave: between the threads, and where one dives under the next.
Pattern Weave(const Step& step) {
    const int threads = step.Count("", 2);
    return [=](Vector2 place) {
        const Vector2 cell = glm::floor(place * Vector2(threads));
        // Cells alternate like a chessboard: `along` is the axis, 0 or 1, of the thread on top in
        // this cell, and `across` is the other one.
        const int along = static_cast<int>(cell.x + cell.y) & 1, across = 1 - along;
        const Vector2 bulge = glm::sin(glm::fract(place * Vector2(threads)) * Pi);
        const float slub = Noise({place[along] * 4, cell[across], along}, {4, threads, 2});
        // The shadow is full at the sides of the thread, where `bulge[across]` is 0. At the ends
        // of the cell, where the thread dives, at least 0.4 of it remains.
        return 1 - bulge[across] * (0.6f + 0.4f * bulge[along]) * (0.5f + 0.5f * slub);
    };
}

Pattern PatternOf(const Step& step) {
    if (step.verb == "fill")
        return [](Vector2) { return 1.0f; };
    if (step.verb == "noise")
        return Mottle(step);
    if (step.verb == "stripes")
        return Stripes(step);
    step.Require(step.verb == "weave", "is nothing that can be painted");
    return Weave(step);
}

class Painter {
public:
    explicit Painter(const Easel& easel) : _easel(easel), _colors(easel.pixels * easel.pixels, Color::Clear) {}

    Picture Run(const Step& block) {
        // Whole coordinates are the centres of pixels, hence the half. With 256 pixels the origin
        // falls on 127.5, between the two middle ones.
        const Matrix4 toPixels =
            glm::translate(Vector3(_easel.pixels / 2.0f - 0.5f)) * glm::scale(Vector3(pixelsAUnit()));
        PaintAll(block, toPixels, {}, nullptr);
        Picture picture(_easel.pixels, _easel.pixels);
        std::ranges::transform(_colors, picture.pixels.begin(), [](Color c) {
            return Color32::From(c.a > 0 ? Color{c.r / c.a, c.g / c.a, c.b / c.a, c.a} : c);
        });
        return picture;
    }

private:
    float pixelsAUnit() const { return _easel.pixels / _easel.span; }

    /// `stencil`, when there is one, is the shape that the steps are painted inside.
    void PaintAll(const Step& block, const Matrix4& toPixels, const Brush& brush, const Patch* stencil) {
        // A shape's coverage is already cut by the stencil above it, so nested shapes need only
        // the innermost one. Steps under a shape start from a fresh brush, while steps in a group
        // inherit theirs.
        for (const Step& step : block.children) {
            const Matrix4 placed = toPixels * step.Placement();
            if (step.verb == "group") {
                PaintAll(step, placed, brush.With(step), stencil);
            } else if (IsOutline(step)) {
                const Patch shape =
                    PaintShape(Placed(BuildOutline(step, PaintFineness), placed), brush.With(step), stencil);
                PaintAll(step, placed, {}, &shape);
            } else {
                PaintPattern(PatternOf(step), glm::inverse(placed), step.Colour("color"), stencil);
                step.Require(step.children.empty(), "takes no steps under it");
            }
        }
    }

    /// Returns how much of each pixel the shape covers.
    Patch PaintShape(const Outline& outline, const Brush& brush, const Patch* stencil) {
        // Without any softness the edge still fades over 1.5 pixels, which smooths its stairs.
        const float unit = pixelsAUnit(), blur = brush.soft * unit / 2 + 0.75f;
        // Must cover all that the depths are used for below, since DepthsIn measures no farther.
        const float reach = (std::abs(brush.grow) + brush.stroke + (brush.edge ? brush.fade : 0)) * unit + blur;
        Patch patch = DepthsIn(outline, reach);
        patch.ForEach([&](Vector2Int pixel, float& value) {
            const float grown = value + brush.grow * unit;
            // A stroke leaves a band that is centred on the grown outline: at 4 pixels wide, a
            // pixel that is 1 away from the line has a depth of 1.
            const float depth = brush.stroke > 0 ? brush.stroke * unit / 2 - std::abs(grown) : grown;
            // 1 at the rim and 0 at the depth `fade`. Squared below, it leaves only a quarter of
            // the edge colour halfway in.
            const float inward = brush.edge ? 1 - InverseLerp(0, brush.fade * unit, depth) : 0;
            // The depth gives way to the coverage here, which makes the returned patch fit to be a
            // stencil.
            value = glm::smoothstep(-blur, blur, depth) * (stencil ? stencil->ValueOrZero(pixel) : 1);
            Blend(pixel, brush.edge ? Lerp(brush.color, *brush.edge, inward * inward) : brush.color, value);
        });
        return patch;
    }

    void PaintPattern(const Pattern& pattern, const Matrix4& fromPixels, Color color, const Patch* stencil) {
        // The stencil is copied, as ForEach works on a patch that can be changed. The added half
        // below moves the step's square from around the origin to 0 to 1.
        Patch area = stencil ? *stencil : Patch({0, 0}, Vector2Int(_easel.pixels), 1);
        area.ForEach([&](Vector2Int pixel, float share) {
            if (share > 0)
                Blend(pixel, color, share * pattern(Vector2(fromPixels * Vector4(pixel, 0, 1)) + 0.5f));
        });
    }

    void Blend(Vector2Int pixel, Color color, float share) {
        const float alpha = color.a * share;
        if (alpha <= 0)
            return;
        // The remainder of a negative number is negative, so it is taken twice: with 256 pixels,
        // -3 becomes 253. Without tiling, only pixels that this leaves as they are get painted.
        const Vector2Int wrapped = (pixel % _easel.pixels + _easel.pixels) % _easel.pixels;
        if (_easel.tiles || wrapped == pixel) {
            Color& under = _colors[wrapped.y * _easel.pixels + wrapped.x];
            under = Lerp(under, Color{color.r, color.g, color.b}, alpha);
        }
    }

    Easel _easel;
    /// Multiplied by their alpha.
    std::vector<Color> _colors;
};

} // namespace

Picture Paint(const Step& block, const Easel& easel) {
    return Painter(easel).Run(block);
}

} // namespace models

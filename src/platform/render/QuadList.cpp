/*
 * Keeps quads back to front in one list of items, while each batch names a run of neighbouring
 * items by first index and count. The public ways to add build an Item and meet in the private
 * Add, which extends the open batch or begins another. Hides gives the pixels that one item surely
 * covers, and Covers, CoveredIn and DropCovered build on it to find or cut what lies beneath.
 */
#include "platform/render/QuadList.h"

#include "platform/core/Error.h"

#include <algorithm>

Quad Quad::Upright(const Rect& place, const Rect& uv, Color32 color) {
    return {{{{place.min(), uv.min(), color},
              {{place.x, place.max().y}, {uv.x, uv.max().y}, color},
              {place.max(), uv.max(), color},
              {{place.max().x, place.y}, {uv.max().x, uv.y}, color}}}};
}

// The comparison is exact, so the slightest turn fails it. A mirrored quad passes, which is why
// Hides sorts its two corners.
bool Quad::upright() const {
    const auto& [bottomLeft, topLeft, topRight, bottomRight] = corners;
    return bottomLeft.position.x == topLeft.position.x && topRight.position.x == bottomRight.position.x &&
           bottomLeft.position.y == bottomRight.position.y && topLeft.position.y == topRight.position.y;
}

void QuadList::Add(const Quad& quad, const Resource<Texture>& texture, const Rect& opaquePart, float reach) {
    // One corner that is not fully opaque leaves the item without an opaque part, whatever the
    // caller passed. A quad without a texture counts as opaque all over.
    const bool opaqueColours =
        std::ranges::all_of(quad.corners, [](const Quad::Corner& corner) { return corner.color.a == 255; });
    Add({quad,
         texture ? Paint::Sprite : Paint::Plain,
         {},
         !opaqueColours ? Rect()
         : texture      ? opaquePart
                        : Whole,
         texture ? reach : Unbounded},
        &Batch::sprites, texture);
}

void QuadList::AddGlyph(const Quad& quad, const Resource<Texture>& field, const GlyphStyle& style) {
    // The opaque part stays empty, so a glyph never counts as hiding anything.
    Add({quad, Paint::Glyph, style}, &Batch::glyphs, field);
}

void QuadList::Clear() {
    _items.clear();
    _batches.clear();
    _clip.reset();
    // Add looks at the last batch while this is set, and there is none after clearing.
    _open = false;
}

std::optional<Rect> QuadList::Hides(const Item& item) {
    if (item.opaquePart.empty() || !item.quad.upright())
        return std::nullopt;
    const auto& [bottomLeft, topLeft, topRight, bottomRight] = item.quad.corners;
    const auto at = [&](Vector2 fraction) {
        return bottomLeft.position + (bottomRight.position - bottomLeft.position) * fraction.x +
               (topLeft.position - bottomLeft.position) * fraction.y;
    };
    // Inside a sprite, the texture's smaller levels blend the edge of an opaque part with what lies beside it, over
    // about a pixel of the screen's.
    constexpr float Blended = 2;
    // The inset as a fraction of the quad: 0.02 for a side of 100 pixels. An opaque part from 0.25
    // then starts at 0.27, but one from 0 stays, as nothing of the quad lies beyond its own edge.
    // The lower bound of 1 avoids dividing by zero.
    const Vector2 inset = Blended / glm::max(glm::abs(at({1, 1}) - at({0, 0})), 1.0f);
    const Vector2 low = glm::mix(item.opaquePart.min(), item.opaquePart.min() + inset,
                                 glm::greaterThan(item.opaquePart.min(), Vector2(0))),
                  high = glm::mix(item.opaquePart.max(), item.opaquePart.max() - inset,
                                  glm::lessThan(item.opaquePart.max(), Vector2(1)));
    // The insets can use up a narrow opaque part, which then hides nothing.
    if (!glm::all(glm::lessThan(low, high)))
        return std::nullopt;
    const Vector2 one = at(low), other = at(high);
    return Rect::MinMax(glm::min(one, other), glm::max(one, other));
}

namespace {
bool HidesWholly(const QuadList::Item& item, const Rect& pixels) {
    const std::optional<Rect> place = QuadList::Hides(item);
    return place && place->Contains(pixels);
}
} // namespace

bool QuadList::Covers(const Rect& pixels) const {
    return std::ranges::any_of(_batches, [&](const Batch& batch) {
        // The clip has to contain all the pixels, or it would cut the covering quad within them.
        // One quad must do it alone: two that hide half each do not count.
        return (!batch.clip || batch.clip->Contains(pixels)) &&
               std::ranges::any_of(std::span(_items).subspan(batch.first, batch.count),
                                   [&](const Item& item) { return HidesWholly(item, pixels); });
    });
}

uint32_t QuadList::CoveredIn(const Rect& pixels) const {
    // The search goes on to the end, as the last cover hides the most. 0 also stands for a cover
    // that is the first item, which has nothing before it to drop.
    uint32_t cover = 0;
    for (const Batch& batch : _batches)
        if (!batch.clip || batch.clip->Contains(pixels))
            for (uint32_t i = batch.first; i < batch.first + batch.count; ++i)
                if (HidesWholly(_items[i], pixels))
                    cover = i;
    return cover;
}

void QuadList::DropCovered(const Rect& pixels) {
    const uint32_t cover = CoveredIn(pixels);
    if (cover == 0)
        return;
    _items.erase(_items.begin(), _items.begin() + cover);
    std::erase_if(_batches, [&](const Batch& batch) { return batch.first + batch.count <= cover; });
    // Batches that end before the cover are gone, and the one that holds it is trimmed. With the
    // cover at 5, a batch of items 3 to 6 becomes first 0, count 2, and one that began at 7 begins
    // at 2.
    for (Batch& batch : _batches) {
        const uint32_t first = std::max(batch.first, cover);
        batch.count -= first - batch.first;
        batch.first = first - cover;
    }
}

void QuadList::Add(const Item& item, Resource<Texture> Batch::*slot, const Resource<Texture>& texture) {
    const auto& [first, second, third, fourth] = item.quad.corners;
    Require(first.color == second.color && first.color == third.color && first.color == fourth.color,
            "A quad is drawn in one colour, and its corners differ");
    // An empty clip shows nothing, so the quad is left out and the open batch stays as it is.
    if (_clip && _clip->empty())
        return;
    const auto fits = [&](const Batch& batch) {
        // `slot` picks the sprite or the glyph texture, and an unset one can still be filled.
        // Sprite A, a glyph, a plain quad and A again share a batch; sprite B begins another.
        return batch.clip == _clip && (!texture || !(batch.*slot) || batch.*slot == texture);
    };
    if (!_open || !fits(_batches.back()))
        _batches.push_back({.clip = _clip, .first = static_cast<uint32_t>(_items.size())});
    _open = true;

    Batch& batch = _batches.back();
    if (!(batch.*slot))
        batch.*slot = texture;
    ++batch.count;
    _items.push_back(item);
}

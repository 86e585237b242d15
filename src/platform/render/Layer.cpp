#include "platform/render/Layer.h"

#include <ranges>

namespace {
/// The batch that holds an item.
const QuadList::Batch& BatchOf(const QuadList& quads, uint32_t item) {
    return *std::ranges::find_if(quads.batches(),
                                 [&](const QuadList::Batch& batch) { return item < batch.first + batch.count; });
}

uint32_t VersionOf(const DrawList& list, const Texture* texture) {
    const auto shown = std::ranges::find(list.overlayTextures, texture, &TextureVersion::texture);
    return shown == list.overlayTextures.end() ? 0 : shown->version;
}
} // namespace

uint32_t Layer::EndOf(const DrawList& list) {
    const Rect screen = Rect::MinMax({0, 0}, Vector2(list.screen.size));
    const std::span<const QuadList::Item> items = list.overlay.items();
    for (const QuadList::Batch& batch : std::views::reverse(list.overlay.batches())) {
        if (batch.clip && !batch.clip->Contains(screen))
            continue;
        for (uint32_t i = batch.first + batch.count; i-- > batch.first;) {
            Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
            for (const Quad::Corner& corner : items[i].quad.corners) {
                low = glm::min(low, corner.position);
                high = glm::max(high, corner.position);
            }
            // An upright quad spans what its corners do; one turned, less.
            if (!items[i].quad.upright() || !Rect::MinMax(low, high).Contains(screen))
                continue;
            // Alone over an empty scene, as a screen's sky is, it costs no more to draw than a kept picture of it,
            // which would cost a picture of the screen's size and, on a software renderer, shaders compiled for it.
            return i == 0 && list.screen.draws.empty() ? 0 : i + 1;
        }
    }
    return 0;
}

bool Layer::Still(const DrawList& drawn, const DrawList& next, uint32_t end, const std::optional<Damage::Area>& area) {
    if (drawn.screen != next.screen)
        return false;
    // A texture that was updated, or that a camera drew into again, changed what shows it.
    const auto drawnAgain = [&](const Texture& texture) {
        return std::ranges::any_of(next.rigs, [&](const CameraPass& rig) {
            return rig.target.get() == &texture && std::ranges::find(drawn.rigs, rig) == drawn.rigs.end();
        });
    };
    bool sceneRedrawn = false;
    ForEachTexture(next.screen, [&](const Texture& texture) { sceneRedrawn |= drawnAgain(texture); });
    if (sceneRedrawn)
        return false;
    const auto redrawn = [&](const Texture* texture) {
        return texture && (VersionOf(drawn, texture) != VersionOf(next, texture) || drawnAgain(*texture));
    };
    const Vector2Int screen = next.screen.size;
    // Every item counts without an area; within one, only those that reach it.
    const auto reaches = [&](const QuadList& quads, uint32_t i) {
        if (!area)
            return true;
        const std::optional<Damage::Area> touched = Damage::TouchedBy(quads.items()[i], BatchOf(quads, i).clip, screen);
        return touched && Damage::Overlap(*touched, *area);
    };
    const auto drawnSize = static_cast<uint32_t>(drawn.overlay.items().size()),
               nextSize = static_cast<uint32_t>(next.overlay.items().size()),
               both = std::min({drawnSize, nextSize, end});
    for (uint32_t i = 0; i < both;) {
        const QuadList::Batch &before = BatchOf(drawn.overlay, i), &after = BatchOf(next.overlay, i);
        const bool sameBatch =
            before.sprites == after.sprites && before.glyphs == after.glyphs && before.clip == after.clip;
        // Plain quads share a batch with what follows, and show none of its textures.
        const bool spritesRedrawn = redrawn(after.sprites.get()), glyphsRedrawn = redrawn(after.glyphs.get());
        // Both batches go on at least to here.
        const uint32_t last = std::min({before.first + before.count, after.first + after.count, both});
        for (; i < last; ++i) {
            const QuadList::Item& now = next.overlay.items()[i];
            const bool shownRedrawn = (now.paint == QuadList::Paint::Sprite && spritesRedrawn) ||
                                      (now.paint == QuadList::Paint::Glyph && glyphsRedrawn);
            if ((!sameBatch || shownRedrawn || drawn.overlay.items()[i] != now) &&
                (reaches(drawn.overlay, i) || reaches(next.overlay, i)))
                return false;
        }
    }
    // An item that only one of them has came or went.
    for (uint32_t i = both; i < std::min(drawnSize, end); ++i)
        if (reaches(drawn.overlay, i))
            return false;
    for (uint32_t i = both; i < std::min(nextSize, end); ++i)
        if (reaches(next.overlay, i))
            return false;
    return true;
}

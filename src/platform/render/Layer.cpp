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

bool Layer::Still(const DrawList& drawn, const DrawList& next, uint32_t end) {
    if (drawn.screen != next.screen || drawn.overlay.items().size() < end)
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
    for (uint32_t i = 0; i < end;) {
        const QuadList::Batch &before = BatchOf(drawn.overlay, i), &after = BatchOf(next.overlay, i);
        if (before.sprites != after.sprites || before.glyphs != after.glyphs || before.clip != after.clip ||
            redrawn(after.sprites.get()) || redrawn(after.glyphs.get()))
            return false;
        // Both batches go on at least to here.
        const uint32_t last = std::min({before.first + before.count, after.first + after.count, end});
        for (; i < last; ++i)
            if (drawn.overlay.items()[i] != next.overlay.items()[i])
                return false;
    }
    return true;
}

#include "progression/currency/FlyingBurst.h"

#include "model/config/ICurrencyConfig.h"
#include "platform/render/Camera.h"

#include <optional>

namespace {

std::optional<Vector2> BurstSourceOf(GameEntity gain) {
    if (gain.hasCurrencySourceScreen())
        return gain.currencySourceScreen().Value;
    // Between two scenes there may be no camera, and the gain is owed all the same.
    if (const Handle<Camera> camera = Camera::Main(); camera && gain.hasCurrencySourceWorld())
        return Vector2(camera->WorldToScreenPoint(gain.currencySourceWorld().Value));
    return std::nullopt;
}

} // namespace

void StartFlyingBurst(Contexts& contexts, GameEntity gain, FlyingParticleType type, int32_t amount) {
    if (const std::optional<Vector2> source = BurstSourceOf(gain))
        contexts.game.CreateEntity().AddStartFlyingParticles(
            type, *source, std::min(amount, contexts.config.currency().FlyingMoneyParticles()));
}

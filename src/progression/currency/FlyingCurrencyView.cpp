/*
 * Turns each burst request into pooled images that fly along curves to a counter. The target is
 * read once, when the burst starts; one tween then drives all its coins and hands them back to the
 * pool on completion. The balance does not depend on this: CollectCurrencySystem adds the coins
 * whether or not a target is found.
 */
#include "progression/currency/FlyingCurrencyView.h"

#include "app/core/Assets.h"
#include "app/random/RandomService.h"
#include "app/util/curves/Bezier.h"
#include "model/config/ICurrencyConfig.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"
#include "ui/audio/AudioRequests.h"

REGISTER_SCRIPT(FlyingCurrencyView);

// The factory reads the template only when called, because Bind fills it after construction.
FlyingCurrencyView::FlyingCurrencyView()
    : _pool([this] { return _coinTemplate->Instantiate<Image>(&transform()); },
            [](Handle<Image>& coin, bool inUse) { coin->gameObject().SetActive(inUse); }) {}

void FlyingCurrencyView::Bind(Fields& fields) {
    BIND(_coinTemplate, _landingSound);
}

void FlyingCurrencyView::Link(Contexts& contexts, GameEntity entity) {
    EngineView::Link(contexts, entity);
    Listen<IAnyStartFlyingParticlesListener>(this);
}

void FlyingCurrencyView::OnAnyStartFlyingParticles(GameEntity, FlyingParticleType type, Vector2 screenPosition,
                                                   int amount) {
    transform().SetAsLastSibling();
    if (const std::optional<Vector2> target = GetTargetPosition(type))
        SpawnParticles(type, screenPosition, *target, amount);
}

std::optional<Vector2> FlyingCurrencyView::GetTargetPosition(FlyingParticleType type) const {
    // Keeps the last entity of the walk, so it relies on the walk going from oldest to newest.
    // With no target the entity stays empty and no burst is drawn.
    GameEntity newest;
    for (GameEntity target : contexts().game.GetEntitiesWithTargetFlyingParticles(type))
        newest = target;
    return newest ? std::optional(newest.targetFlyingParticles().ScreenPosition()) : std::nullopt;
}

void FlyingCurrencyView::SpawnParticles(FlyingParticleType type, Vector2 start, Vector2 end, int amount) {
    const ICurrencyConfig& config = contexts().config.currency();
    // The control point falls in a square around the start: a flight of 500 pixels and a factor of
    // 0.2 allow 100 pixels either way.
    const float bend = glm::distance(start, end) * config.FlyingMoneyCurveDistance();
    const Resource<Sprite> sprite = Assets::Load<Sprite>(
        true, fmt::format("FlyingParticle{}", type == FlyingParticleType::Currency ? "Currency" : "Experience"));

    RandomService& random = RandomService::View();
    Burst burst{start, end, {}};
    for (int i = 0; i < amount; ++i) {
        Coin& coin = burst.coins.emplace_back();
        coin.image = _pool.Get();
        coin.image->sprite(sprite);
        coin.image->SetNativeSize();
        coin.control.x = random.Float(start.x - bend, start.x + bend);
        coin.control.y = random.Float(start.y - bend, start.y + bend);
        // The first coin leaves at once; the shorter count in CurrencyUiView for a gain of 1
        // relies on it.
        coin.delay = i == 0 ? 0 : random.Float(0, config.FlyingMoneyDelay());
        coin.image->transform().position(Vector3(start, 0));
    }

    // Progress runs past 1 by the largest delay, so that late coins can finish: with 0.2, a coin
    // delayed by 0.2 lands at 1.2. The lambdas hold copies, since the local burst is gone once
    // this method returns.
    Tweens::Value(linkScope(), 0.0f, config.FlyingMoneyDelay() + 1, config.FlyingMoneyDuration(),
                  [this, burst](float progress) { Fly(burst, progress); })
        .OnComplete([this, burst] {
            for (const Coin& coin : burst.coins)
                _pool.Push(coin.image);
        });
}

void FlyingCurrencyView::Fly(const Burst& burst, float progress) {
    for (int i = 0; i < std::ssize(burst.coins); ++i) {
        const Coin& coin = burst.coins[i];
        const float t = progress - coin.delay;
        SceneObject& object = coin.image->gameObject();
        // Must come before SetActive below: a landing coin is still active here and hidden right
        // after, so it counts as landed once. With a delay of 0.1 that is at progress 1.1.
        if (t >= 1 && object.activeSelf())
            Chime(i);
        object.transform().position(
            Vector3(Bezier::GetPoint(burst.start, coin.control, coin.control, burst.end, t), 0));
        object.SetActive(t > 0 && t < 1);
    }
}

void FlyingCurrencyView::Chime(int coinIndex) {
    // They land so close together that a sound for each would be a buzz.
    constexpr int CoinsPerChime = 3;
    // Goes by place in the burst, not by order of landing: of 10 coins, numbers 0, 3, 6 and 9
    // sound.
    if (coinIndex % CoinsPerChime == 0)
        CreateGameAudio(contexts().audio, _landingSound);
}

#pragma once

#include "app/views/EngineView.h"
#include "app/views/ResetableObjectPool.h"
#include "platform/audio/AudioClip.h"
#include "platform/canvas/Image.h"
#include "platform/scene/Template.h"

/// Draws every burst of flying coins or experience, from its source to the counter that was shown last.
class FlyingCurrencyView final : public EngineView, public IAnyStartFlyingParticlesListener {
public:
    FlyingCurrencyView();

    void Bind(Fields& fields) override;
    void Link(Contexts& contexts, GameEntity entity) override;
    void OnAnyStartFlyingParticles(GameEntity entity, FlyingParticleType type, Vector2 screenPosition,
                                   int amount) override;

private:
    struct Coin {
        Handle<Image> image;
        Vector2 control;
        float delay = 0;
    };

    /// In screen pixels.
    struct Burst {
        Vector2 start, end;
        std::vector<Coin> coins;
    };

    std::optional<Vector2> GetTargetPosition(FlyingParticleType type) const;
    void SpawnParticles(FlyingParticleType type, Vector2 start, Vector2 end, int amount);
    /// A coin is under way from its delay until one later.
    void Fly(const Burst& burst, float progress);
    void Chime(int coinIndex);

    Resource<Template> _coinTemplate;
    Resource<AudioClip> _landingSound;
    ResetableObjectPool<Handle<Image>> _pool;
};

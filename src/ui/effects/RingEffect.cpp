/*
 * Tints two rings from the entity and runs each in a sequence of its own once the view is linked.
 * OnCreated leaves the rings invisible, and Link does the rest: the base's part, a PlayRing call
 * for each ring, and one burst of particles. The rings do not end the effect; that is left to the
 * base class and its duration.
 */
#include "platform/canvas/SpriteRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"
#include "ui/effects/EffectView.h"

/// Two rings that widen and fade, one after the other, in the entity's `EffectColor`; and a spray of particles.
class RingEffect final : public EffectView {
public:
    Handle<SpriteRenderer> Ring1Sprite, Ring2Sprite;
    Vector3 Ring1StartScale, Ring1EndScale, Ring2StartScale, Ring2EndScale;
    float Ring1ScaleDuration = 0, Ring2ScaleDuration = 0, Ring2Delay = 0;
    Handle<::ParticleSystem> ParticleSystem;

    void Link(Contexts& contexts, GameEntity entity) override {
        EffectView::Link(contexts, entity);
        // An entity made without a colour has no such component, so its presence is checked before
        // it is read.
        const Color color = entity.hasEffectColor() ? entity.effectColor().Value : Color::White;
        PlayRing(*Ring1Sprite, color, Ring1StartScale, Ring1EndScale, Ring1ScaleDuration);
        // Only the tween waits; the scale and colour are set at once. For the second ring to
        // finish, the effect must last at least Ring2Delay plus Ring2ScaleDuration.
        PlayRing(*Ring2Sprite, color, Ring2StartScale, Ring2EndScale, Ring2ScaleDuration).Delayed(Ring2Delay);
        ParticleSystem->Emit(ParticleCount);
    }

    void Bind(Fields& fields) override {
        EffectView::Bind(fields);
        BIND(Ring1Sprite, Ring2Sprite, Ring1StartScale, Ring1EndScale, Ring2StartScale, Ring2EndScale,
             Ring1ScaleDuration, Ring2ScaleDuration, Ring2Delay, ParticleSystem);
    }

private:
    static constexpr int ParticleCount = 30;
    static constexpr float StartAlpha = 0.3f;
    /// The share of its time after which a ring is brightest.
    static constexpr float Peak = 0.25f;

    void OnCreated() override {
        EffectView::OnCreated();
        Ring1Sprite->color(Color::Clear);
        Ring2Sprite->color(Color::Clear);
    }

    Tween PlayRing(SpriteRenderer& ring, Color color, Vector3 from, Vector3 to, float duration) {
        ring.transform().localScale(from);
        ring.color({color.r, color.g, color.b, StartAlpha});
        // With a duration of 2, the ring brightens for 0.5 seconds and fades for 1.5, while the
        // inserted scaling spans all 2.
        return Tweens::Sequence(linkScope())
            .Append(Tweens::Fade(ring, 1, Peak * duration))
            .Append(Tweens::Fade(ring, 0, (1 - Peak) * duration))
            .Insert(0, Tweens::Scale(ring.transform(), to, duration));
    }
};

REGISTER_SCRIPT(RingEffect);

/*
 * Fits the two confetti emitters to an orthographic camera when the effect is linked, so the
 * game's camera must exist by then. Under a perspective camera they keep the places and scale they
 * already have.
 */
#include "platform/render/Camera.h"
#include "platform/scene/ScriptFields.h"
#include "ui/effects/EffectView.h"

/// Confetti from the two bottom corners of the screen. It is a child of the camera.
class LevelCompleteParticlesView final : public EffectView {
public:
    void Bind(Fields& fields) override {
        EffectView::Bind(fields);
        BIND(ConfettiLeft, ConfettiRight);
    }

    void Link(Contexts& contexts, GameEntity entity) override {
        EffectView::Link(contexts, entity);
        if (const Camera& camera = *contexts.game.camera().Value; camera.orthographic())
            SetConfettiView(camera.orthographicSize());
    }

    Handle<Transform> ConfettiLeft, ConfettiRight;

private:
    static constexpr float Depth = 2;

    void SetConfettiView(float size) const {
        // The orthographic size is half the view's height, so -size is the bottom edge. A size of
        // 6 puts the emitters at x = -3 and 3, y = -6, with a scale of 3.
        ConfettiLeft->localPosition({-size / 2, -size, Depth});
        ConfettiRight->localPosition({size / 2, -size, Depth});
        for (const Handle<Transform>& emitter : {ConfettiLeft, ConfettiRight})
            emitter->localScale(Vector3(size / 2));
    }
};
REGISTER_SCRIPT(LevelCompleteParticlesView);

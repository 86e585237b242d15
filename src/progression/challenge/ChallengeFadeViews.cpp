// Curtains that hide the table while it is set for a special level. Whoever opens one starts the level behind it; the
// curtain closes itself.
#include "app/views/EngineView.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Image.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"

/// Base of both curtains: they stay on screen after their entity has gone, until they have faded out.
class FadeScreenView : public EngineView {
protected:
    static constexpr float FadeSeconds = 0.3f;

    virtual Tween FadeTo(float alpha) = 0;

    void OnDestroyed(GameEntity) override {
        constexpr float Hold = 0.05f;
        StopListening();
        _sequence.Kill();
        Tweens::Sequence(linkScope()).Insert(Hold, FadeTo(0)).Call([this] { Cleanup(/*isPooled=*/false); });
    }

    Tween _sequence;
};

/// A plain blink, opaque after 0.3 seconds.
class ChallengeFadeView final : public FadeScreenView {
    void Bind(Fields& fields) override { BIND(Image); }

    void Link(Contexts& contexts, GameEntity entity) override {
        FadeScreenView::Link(contexts, entity);
        Image->alpha(0);
        _sequence = Tweens::Sequence(linkScope()).Append(FadeTo(1)).Call([this] { Close(); });
    }

    Tween FadeTo(float alpha) override { return Tweens::Fade(Image, alpha, FadeSeconds); }

    Handle<::Image> Image;
};
REGISTER_SCRIPT(ChallengeFadeView);

/// A title card that announces the level, opaque from 0.3 seconds to 1.
class CustomChallengeFadeView final : public FadeScreenView {
    void Bind(Fields& fields) override { BIND(CanvasGroup, _headline); }

    void Link(Contexts& contexts, GameEntity entity) override {
        constexpr float LiftAt = 1, HeadlineScale = 0.5f, HeadlineSeconds = 0.4f;
        FadeScreenView::Link(contexts, entity);
        CanvasGroup->alpha(0);
        _headline->localScale(Vector3(HeadlineScale));
        _sequence = Tweens::Sequence(linkScope())
                        .Append(FadeTo(1))
                        .Join(Tweens::Scale(_headline, 1.0f, HeadlineSeconds).Eased(Ease::OutBack))
                        .Insert(LiftAt, FadeTo(0))
                        .Call([this] {
                            CanvasGroup->blocksRaycasts(false);
                            Close();
                        });
    }

    Tween FadeTo(float alpha) override { return Tweens::Fade(CanvasGroup, alpha, FadeSeconds); }

    Handle<::CanvasGroup> CanvasGroup;
    Handle<Transform> _headline;
};
REGISTER_SCRIPT(CustomChallengeFadeView);

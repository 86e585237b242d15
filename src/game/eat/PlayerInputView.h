#pragma once

#include "app/views/EngineView.h"
#include "platform/input/PointerHandlers.h"
#include "platform/tween/Tween.h"

class CanvasGroup;
class TapHand;

/// Lies over the whole game while the dish is eaten, and makes a bite of every tap.
class PlayerInputView final : public EngineView,
                              public IPointerDownHandler,
                              public IAnyLevelCompleteListener,
                              public IAnyCurrentLevelListener {
public:
    void Bind(Fields& fields) override;
    void Link(Contexts& contexts, GameEntity entity) override;

    void OnPointerDown(const PointerEvent& event) override;
    bool RespondsToInteraction() const override;

    void OnAnyLevelComplete(GameEntity entity) override;
    void OnAnyCurrentLevel(GameEntity entity, int value) override;

private:
    void OnCreated() override;
    void Cleanup(bool isPooled) override;
    void Show();
    void Hide();
    void PopNom();

    /// The prompt, and its pulsing text.
    Handle<CanvasGroup> _canvasGroup;
    Handle<Transform> _textTransform;
    /// The word that pops up at each bite.
    Handle<CanvasGroup> _nomImage;
    Handle<TapHand> _tutorialHand;
    float _clickDelay = 0.1f;

    Vector2 _nomPos;
    int _count = 0;
    Tween _textTween, _fadeTween, _nomTween, _clickDelayTween;
};

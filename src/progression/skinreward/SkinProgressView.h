#pragma once

#include "model/Contexts.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/tween/Tween.h"
#include "ui/widgets/UiButton.h"

/// The bar towards an extra skin, for a level-end popup. When it is full, the player takes the skin for a video, or
/// leaves it for later.
class SkinProgressView final : public Script {
public:
    Handle<Image> Fill, Icon, Frame;
    Handle<SceneObject> Flare;
    Handle<Transform> ImageGroup;
    Handle<UiLabel> ProgressText;
    Handle<TextLabel> ButtonLabel;
    Handle<CanvasGroup> ShowOnComplete, ProgressTextCanvasGroup;
    Handle<UiButton> GetSkinButton, LoseSkinButton;

    /// Chooses the skin being earned, and raises the stored progress by a step. With no skin to earn, the view hides.
    void Setup(Contexts& contexts);
    /// Plays that step. `onComplete` runs when the popup may go on: after the bar, or after the choice at a full one.
    void Show(float delay, std::function<void()> onComplete);

    void Bind(Fields& fields) override;

private:
    void ShowProgress(float percent);
    void Offer();
    void GetSkin();
    void ShowWon();
    void LoseSkin();
    void AllowChoice(bool allow);
    void EndChoice();
    void Complete();

    Contexts* _contexts = nullptr;
    /// The entity of the skin being earned, if there is one.
    GameEntity _currentSkin;
    int32_t _oldProgress = 0, _newProgress = 0;
    std::function<void()> _onComplete;
    /// Lasts until the next `Setup`.
    Scope _round;
    Tween _progressTween;
};

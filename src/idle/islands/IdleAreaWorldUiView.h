/*
 * Declares a view that follows its area through listeners. Some report on the area itself: its
 * wait, its readiness and its income. The others report on the selection and the camera target of
 * the whole game, and serve only to decide whether the bubble is visible. `Link` has to come
 * before the handlers are used, since they read the linked entity.
 */
#pragma once

#include "app/views/EngineView.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/TextLabel.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Routine.h"
#include "ui/animations/UiAnimation.h"

/// The bubble over an area. It shows the income, and fills as the area cools down. A tap collects, or tells the wait.
class IdleAreaWorldUiView final : public EngineView,
                                  public IIdleLastCollectedListener,
                                  public IIdleAreaReadyToCollectListener,
                                  public IIdleAreaReadyToCollectRemovedListener,
                                  public IAnyIdleAreaSelectedListener,
                                  public IAnyIdleAreaSelectedRemovedListener,
                                  public IAnyIdleCameraTargetPositionListener,
                                  public IAnyIdleCameraTargetPositionRemovedListener,
                                  public IIdleAreaCurrencyGainListener,
                                  public IPointerClickHandler {
public:
    void Link(Contexts& contexts, GameEntity entity) override;

private:
    void Bind(Fields& fields) override;

    void OnIdleLastCollected(GameEntity, DateTime) override { UpdateRemainingTime(); }
    void OnIdleAreaReadyToCollect(GameEntity entity) override;
    // Readiness ends when a collection moves the end of the wait forward, or when the area has no
    // income.
    void OnIdleAreaReadyToCollectRemoved(GameEntity) override { UiAnimationExtensions::Stop(_animations); }
    // The indices are ignored, because the selection of any area hides the bubble, even that of
    // another one.
    void OnAnyIdleAreaSelected(GameEntity, int, int) override { UpdateVisible(); }
    void OnAnyIdleAreaSelectedRemoved(GameEntity) override { UpdateVisible(); }
    // The bubble stays hidden for as long as a camera target exists, whatever its values are.
    void OnAnyIdleCameraTargetPosition(GameEntity, Vector3, float, bool) override { UpdateVisible(); }
    void OnAnyIdleCameraTargetPositionRemoved(GameEntity) override { UpdateVisible(); }
    void OnIdleAreaCurrencyGain(GameEntity entity, int value) override;
    void OnPointerClick(const PointerEvent& event) override;

    void UpdateVisible();
    /// Starts the countdown anew.
    void UpdateRemainingTime();
    // Takes both times by value, because the routine goes on after its caller has returned and a
    // reference could be left dangling.
    Routine CountDown(DateTime start, DateTime end);
    void Collect();
    void ShowRemainingTime();
    void HideRemainingTime();

    Handle<CanvasGroup> _canvasGroup, _remainingTimeCanvasGroup;
    // Filled from 0 at the start of a wait to 1 at its end.
    Handle<Image> _progress;
    Handle<TextLabel> _currencyAmount, _remainingTime;
    /// What bounces under a tap.
    Handle<Transform> _visuals;
    /// They play while the income is ready.
    std::vector<Handle<UiAnimation>> _animations;
    // Kept so that a running tween can be stopped. `Kill` is also called on them before a first
    // tween has been assigned, so an empty `Tween` has to accept it.
    Tween _fadeTween, _showRemainingTimeTween, _bounceTween;
};

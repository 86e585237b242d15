/*
 * Draws an area's bubble and turns a tap into a collection request or a short look at the time
 * left. Separate tweens fade the bubble, show the time and bounce the visuals, while a routine
 * fills the bar. Each tween is killed before its successor starts, so that two of them do not pull
 * at the same property. Nothing is paid here: the tap marks the area, `IdleAreaCollectSystem` pays
 * it, and the new collection time comes back to restart the countdown.
 */
#include "idle/islands/IdleAreaWorldUiView.h"

#include "app/time/TimeService.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"

REGISTER_SCRIPT(IdleAreaWorldUiView);

namespace {
constexpr float BubbleFadeSeconds = 0.2f;
} // namespace

void IdleAreaWorldUiView::Bind(Fields& fields) {
    BIND(_canvasGroup, _remainingTimeCanvasGroup, _progress, _currencyAmount, _remainingTime, _visuals, _animations);
}

void IdleAreaWorldUiView::Link(Contexts& contexts, GameEntity entity) {
    EngineView::Link(contexts, entity);
    Listen<IIdleLastCollectedListener, IIdleAreaReadyToCollectListener, IIdleAreaReadyToCollectRemovedListener,
           IAnyIdleAreaSelectedListener, IAnyIdleAreaSelectedRemovedListener, IAnyIdleCameraTargetPositionListener,
           IAnyIdleCameraTargetPositionRemovedListener, IIdleAreaCurrencyGainListener>(this);
    HideRemainingTime();
    UpdateRemainingTime();
    // Uses the handler for the first drawing too. An area without an income component counts as 0,
    // which keeps the bubble hidden.
    OnIdleAreaCurrencyGain(entity, entity.hasIdleAreaCurrencyGain() ? entity.idleAreaCurrencyGain().Value : 0);
    UiAnimationExtensions::Toggle(_animations, entity.isIdleAreaReadyToCollect());
}

void IdleAreaWorldUiView::OnIdleAreaReadyToCollect(GameEntity) {
    // Cuts a time display short, since there is no wait left to tell.
    HideRemainingTime();
    UiAnimationExtensions::Play(_animations);
}

void IdleAreaWorldUiView::OnIdleAreaCurrencyGain(GameEntity, int value) {
    _currencyAmount->text(fmt::format("+{}", value));
    UpdateVisible();
}

void IdleAreaWorldUiView::OnPointerClick(const PointerEvent&) {
    if (LinkedEntity().isIdleAreaReadyToCollect())
        Collect();
    else
        ShowRemainingTime();
}

void IdleAreaWorldUiView::UpdateVisible() {
    GameContext& game = contexts().game;
    const GameEntity area = LinkedEntity();
    const bool earns = area.hasIdleAreaCurrencyGain() && area.idleAreaCurrencyGain().Value > 0;
    const bool visible = earns && !game.hasIdleCameraTargetPosition() && !game.hasIdleAreaSelected();
    // Taps are let through or blocked at once, while the fade takes 0.2 seconds. A bubble that is
    // fading out therefore no longer catches them.
    _canvasGroup->blocksRaycasts(visible);
    _fadeTween.Kill();
    _fadeTween = Tweens::Fade(_canvasGroup, visible ? 1 : 0, BubbleFadeSeconds);
}

void IdleAreaWorldUiView::UpdateRemainingTime() {
    // Ends the previous countdown, which would otherwise write to the same bar and label. It stops
    // all routines of this view, so a second kind of routine added here would be stopped as well.
    Routines::StopAll(this);
    const GameEntity area = LinkedEntity();
    if (area.hasIdleLastCollected() && area.hasIdleCollectTime())
        Routines::Start(this, CountDown(area.idleLastCollected().Value, area.idleCollectTime().Value));
}

Routine IdleAreaWorldUiView::CountDown(DateTime start, DateTime end) {
    const auto total = static_cast<float>((end - start).TotalSeconds());
    while (true) {
        // Held at zero, so an end already in the past shows 00:00:00 and not a negative time.
        const TimeSpan left = std::max(end - TimeService::Instance().UtcNow(), TimeSpan());
        // With a wait of 60 seconds and 15 left, the bar stands at 0.75.
        _progress->fillAmount(1 - InverseLerp(0, total, static_cast<float>(left.TotalSeconds())));
        _remainingTime->text(fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds()));
        // Checked after drawing, so the finished state is shown before the routine ends.
        if (left.Ticks == 0)
            co_return;
        co_await WaitForSeconds(1);
    }
}

void IdleAreaWorldUiView::Collect() {
    GameEntity area = LinkedEntity();
    // The request and its source are set in the same call, because the payment reads the source to
    // decide where the coins start.
    area.doIdleAreaCollect(true);
    area.ReplaceCurrencySourceWorld(transform().position());

    _bounceTween.Kill();
    // Shrinks to 0.9, overshoots to 1.05 and settles at 1 within 0.3 seconds. Resetting the scale
    // on a kill lets a tap in mid-bounce start from full size, so quick taps do not build up a
    // distortion.
    _bounceTween = Tweens::Sequence(this)
                       .Append(Tweens::Scale(_visuals, 0.9f, 0.15f))
                       .Append(Tweens::Scale(_visuals, 1.05f, 0.1f))
                       .Append(Tweens::Scale(_visuals, 1, 0.05f))
                       .OnKill([this] { _visuals->localScale(Vector3(1)); });
}

void IdleAreaWorldUiView::ShowRemainingTime() {
    constexpr float HoldSeconds = 1;
    Transform& popUp = _remainingTimeCanvasGroup->transform();
    _showRemainingTimeTween.Kill();
    // Each joined fade runs beside the scaling before it. The whole display lasts 1.4 seconds: 0.2
    // in, 1 held and 0.2 out. Another tap kills the sequence and begins the hold anew.
    _showRemainingTimeTween = Tweens::Sequence(this)
                                  .Append(Tweens::Scale(popUp, 1, BubbleFadeSeconds))
                                  .Join(Tweens::Fade(_remainingTimeCanvasGroup, 1, BubbleFadeSeconds))
                                  .Wait(HoldSeconds)
                                  .Append(Tweens::Scale(popUp, 0, BubbleFadeSeconds))
                                  .Join(Tweens::Fade(_remainingTimeCanvasGroup, 0, BubbleFadeSeconds));
}

void IdleAreaWorldUiView::HideRemainingTime() {
    // Killed first, or a running sequence would overwrite the values set below.
    _showRemainingTimeTween.Kill();
    _remainingTimeCanvasGroup->alpha(0);
    _remainingTimeCanvasGroup->transform().localScale(Vector3(0));
}

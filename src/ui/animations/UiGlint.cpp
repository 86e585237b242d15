/*
 * Shows a stripe and moves it between two anchors in an endless sequence, then hides it again when
 * the base class asks for a stop.
 */
#include "ui/animations/UiGlint.h"

#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"

REGISTER_SCRIPT(UiGlint);

void UiGlint::Bind(Fields& fields) {
    BIND(_glintStripe, _startAnchor, _endAnchor);
}

Tween UiGlint::StartAnimation() {
    constexpr float PauseSeconds = 0.9f, SweepSeconds = 0.5f;
    const float width = _glintStripe->sizeDelta().x;
    _glintStripe->gameObject().SetActive(true);
    _glintStripe->anchorMin(_startAnchor);
    _glintStripe->anchorMax(_startAnchor);
    // The stripe starts one width to the left of its anchor and ends one width to the right of the
    // other: at a width of 80, x runs from -80 to 80 while the anchors travel.
    _glintStripe->anchoredPosition({-width, 0});
    return Tweens::Sequence(this)
        .Wait(PauseSeconds)
        .Append(Tweens::AnchorMin(_glintStripe, _endAnchor, SweepSeconds).Eased(Ease::Linear))
        .Join(Tweens::AnchorMax(_glintStripe, _endAnchor, SweepSeconds).Eased(Ease::Linear))
        .Join(Tweens::AnchoredMoveX(_glintStripe, width, SweepSeconds).Eased(Ease::Linear))
        .Looped();
}

Tween UiGlint::StopAnimation() {
    if (_glintStripe)
        _glintStripe->gameObject().SetActive(false);
    return {};
}

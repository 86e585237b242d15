/*
 * Keeps one on/off flag and makes the knob, the colours and the listeners follow it. Pointer
 * events and outside callers both go through SetIsToggled, which stores the flag, shows it and
 * then tells the listeners. Changes of theme or enabled state come in through UpdateState and show
 * at once, without tweens.
 */
#include "ui/widgets/UiSwitch.h"

#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"
#include "ui/audio/AudioRequests.h"

REGISTER_SCRIPT(UiSwitch);

void UiSwitch::SetIsToggled(bool isToggled, bool animated) {
    _isToggled = isToggled;
    ShowState(animated);
    if (animated) {
        Contexts& contexts = Contexts::sharedInstance();
        CreateAppAudio(contexts.audio, theme().Button().Sound);
        contexts.app.CreateEntity().isTapticSelectionFeedback(true);
    }
    // Comes last, so that a listener that asks the switch gets the new state.
    _onToggle.Invoke(*this);
}

void UiSwitch::Bind(Fields& fields) {
    BIND(Outer, Inner, Knob, ToggleDuration, ToggleOnPosition, ToggleOffPosition);
}

void UiSwitch::OnPointerDown(const PointerEvent&) {
    _isPointerDown = RespondsToInteraction();
}

void UiSwitch::OnPointerClick(const PointerEvent&) {
    // Cleared before the check, so that a switch disabled in mid-press does not keep the press,
    // and one that slid off toggles once.
    _isPointerDown = false;
    if (RespondsToInteraction())
        SetIsToggled(!_isToggled, true);
}

void UiSwitch::OnPointerExit(const PointerEvent& event) {
    if (_isPointerDown)
        OnPointerClick(event);
}

void UiSwitch::ShowState(bool animated) {
    // The knob's place shows the state and not the theme, so it is set for an unthemed switch too.
    PlaceKnob(animated);
    if (isThemeable())
        ApplyTheme(animated);
}

void UiSwitch::PlaceKnob(bool animated) {
    RectTransform& knob = RectTransform::Of(*Knob);
    const Vector2 place = _isToggled ? ToggleOnPosition : ToggleOffPosition;
    // A move still under way would go on pulling the knob towards its former place.
    _tween.Kill();
    if (animated)
        _tween = Tweens::AnchoredMove(knob, place, ToggleDuration);
    else
        knob.anchoredPosition(place);
}

void UiSwitch::ApplyTheme(bool animated) {
    const IThemeConfig& look = theme();
    const bool isEnabled = UiElement().IsEnabledInHierarchy();
    Outer->Sprite(look.SwitchOuterSprite());
    Inner->Sprite(look.SwitchInnerSprite());
    Knob->Sprite(look.SwitchKnobSprite());
    Outer->Color(isEnabled ? look.SwitchOuterColor() : look.SwitchOuterDisabledColor());
    Knob->Color(isEnabled ? look.SwitchKnobColor() : look.SwitchKnobDisabledColor());
    _innerTween.Kill();
    if (animated)
        _innerTween = Tweens::Tint(Inner->Image, InnerColor(isEnabled), ToggleDuration);
    else
        Inner->Color(InnerColor(isEnabled));
}

Color UiSwitch::InnerColor(bool isEnabled) const {
    if (isEnabled)
        return _isToggled ? theme().SwitchInnerOnColor() : theme().SwitchInnerOffColor();
    return _isToggled ? theme().SwitchInnerDisabledOnColor() : theme().SwitchInnerDisabledOffColor();
}

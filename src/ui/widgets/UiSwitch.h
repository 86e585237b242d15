#pragma once

#include "platform/core/Signal.h"
#include "platform/input/PointerHandlers.h"
#include "platform/tween/Tween.h"
#include "ui/widgets/UiImage.h"
#include "ui/widgets/UiWidget.h"

/// An on/off switch. A click toggles it, and so does a press that slides off it.
class UiSwitch final : public UiWidget,
                       public IPointerDownHandler,
                       public IPointerClickHandler,
                       public IPointerExitHandler {
public:
    Handle<UiImage> Outer, Inner, Knob;
    float ToggleDuration = 0;
    /// The knob's anchored positions.
    Vector2 ToggleOnPosition, ToggleOffPosition;

    bool IsToggled() const { return _isToggled; }
    /// Tells the listeners even when nothing changes. An animated change also clicks and vibrates.
    void SetIsToggled(bool isToggled, bool animated);

    SignalToken AddToggleListener(Lifetime owner, Signal<UiSwitch&>::Callback callback) {
        return _onToggle.Add(owner, std::move(callback));
    }
    void RemoveToggleListener(SignalToken token) { _onToggle.Remove(token); }
    void RemoveToggleListener(Lifetime owner) { _onToggle.Remove(owner); }
    void RemoveAllToggleListeners() { _onToggle.Clear(); }

    bool RespondsToInteraction() const override { return UiElement().IsEnabledInHierarchy(); }

    void Bind(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    void UpdateState() override { ShowState(false); }
    void ShowState(bool animated);
    void PlaceKnob(bool animated);
    void ApplyTheme(bool animated);
    Color InnerColor(bool isEnabled) const;

    Signal<UiSwitch&> _onToggle;
    Tween _tween, _innerTween;
    bool _isToggled = true;
    bool _isPointerDown = false;
};

#pragma once

#include "app/views/Subscriptions.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/TextLabel.h"
#include "platform/tween/Tween.h"

/// A coin counter. While it is enabled, flying coins land on its icon and it counts up with them; any other change of
/// the balance shows at once. One with a canvas group starts out hidden.
class CurrencyUiView final : public Script, public IAnyCurrencyListener {
public:
    /// Setting it fades the counter in just before the coins land, or out a moment after.
    bool Visible() const { return _visible; }
    void Visible(bool value);
    void Show(float duration, float delay) { Fade(true, duration, delay); }
    void Hide(float duration, float delay) { Fade(false, duration, delay); }

    /// Where the icon is, or last was, in screen pixels.
    Vector2 GetPosition();

    void Bind(Fields& fields) override;
    void OnAnyCurrency(GameEntity entity, int value) override;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void Fade(bool visible, float duration, float delay);
    void CountUp(int32_t from, int32_t to);
    void ShowValue(int32_t value);
    void PunchIcon();

    Handle<TextLabel> _moneyText;
    Handle<Transform> _icon;
    Handle<CanvasGroup> _canvasGroup;
    bool _stayVisibleAfterGain = true;

    Subscriptions _subscriptions;
    GameEntity _landingPlace;
    Vector2 _position;
    /// The number shown; none until there is a balance.
    std::optional<int32_t> _currentValue;
    Tween _tween, _scaleSequence, _fadeTween;
    bool _visible = false;
};

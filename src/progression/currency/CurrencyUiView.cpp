/*
 * Follows the balance and writes it as text. A change that comes with a flying burst counts on
 * from the number on screen; without one, the new value is written directly. Enabling registers a
 * landing place for FlyingCurrencyView to look up, and disabling removes it. The count, the icon's
 * punch and the fade have a tween each, so one can be stopped without the others.
 */
#include "progression/currency/CurrencyUiView.h"

#include "model/config/ICurrencyConfig.h"
#include "platform/core/Numbers.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"

REGISTER_SCRIPT(CurrencyUiView);

namespace {

float SecondsUntilFirstCoinLands() {
    const ICurrencyConfig& config = Contexts::sharedInstance().config.currency();
    // Negative if the delay is over half the duration, so both callers clamp at 0. A duration of 1
    // and a delay of 0.2 give 0.6, and a fade of 0.3 seconds then starts at 0.3 to end in time.
    return config.FlyingMoneyDuration() - 2 * config.FlyingMoneyDelay();
}

} // namespace

void CurrencyUiView::Visible(bool value) {
    constexpr float FadeSeconds = 0.3f, LingerSeconds = 0.5f;
    if (value != _visible)
        Fade(value, FadeSeconds, value ? std::max(0.0f, SecondsUntilFirstCoinLands() - FadeSeconds) : LingerSeconds);
}

Vector2 CurrencyUiView::GetPosition() {
    if (_icon)
        _position = Vector2(_icon->position());
    return _position;
}

void CurrencyUiView::Bind(Fields& fields) {
    BIND(_moneyText, _icon, _canvasGroup, _stayVisibleAfterGain);
}

void CurrencyUiView::OnAnyCurrency(GameEntity, int value) {
    if (_currentValue && !Contexts::sharedInstance().game.GetGroup(GameMatcher::StartFlyingParticles).empty())
        return CountUp(*_currentValue, value);
    // Finishes a running count first; a later step of it would write over the new value.
    _tween.Complete();
    ShowValue(value);
}

void CurrencyUiView::OnCreated() {
    if (_canvasGroup)
        _canvasGroup->alpha(0);
}

void CurrencyUiView::OnEnabled() {
    GameContext& game = Contexts::sharedInstance().game;
    _subscriptions.Listen<IAnyCurrencyListener>(this);
    _landingPlace = ListenerContextExtension::CreateListenerEntity(game);
    _landingPlace.AddTargetFlyingParticles(FlyingParticleType::Currency,
                                           [counter = Handle(this)] { return counter->GetPosition(); });
    if (game.hasCurrency())
        ShowValue(game.currency().Value);
}

void CurrencyUiView::OnDisabled() {
    _subscriptions.Clear();
    ListenerContextExtension::DestroyListenerEntity(_landingPlace);
    // The count can be dropped, because enabling reads the balance again; the other two are
    // completed so that the icon's size and the alpha are not left halfway.
    _tween.Kill();
    _scaleSequence.Complete();
    _fadeTween.Complete();
}

void CurrencyUiView::Fade(bool visible, float duration, float delay) {
    _visible = visible;
    if (!_canvasGroup)
        return;
    _fadeTween.Kill();
    _fadeTween = Tweens::Fade(_canvasGroup, visible ? 1 : 0, duration).Delayed(delay);
}

void CurrencyUiView::CountUp(int32_t from, int32_t to) {
    // In doubles, since a float cannot count a large balance coin by coin.
    const double gain = static_cast<double>(to) - from;
    // A lone coin leaves without delay, so its count takes the shorter time.
    const float seconds = gain == 1 ? std::max(0.0f, SecondsUntilFirstCoinLands())
                                    : Contexts::sharedInstance().config.currency().FlyingMoneyDuration();
    const auto step = [this, from, gain](float progress) {
        // Truncation holds a number until the next is fully reached: from 7 to 8 it shows 7 until
        // progress is 1, and from 100 to 110 it shows 105 at 0.57.
        const int32_t shown = TruncateToInt(from + gain * progress);
        if (shown > *_currentValue)
            PunchIcon();
        ShowValue(shown);
    };
    Visible(true);
    _tween.Kill();
    _tween = Tweens::Progress(this, seconds, step).OnComplete([this] { Visible(_stayVisibleAfterGain); });
}

void CurrencyUiView::ShowValue(int32_t value) {
    // An empty optional differs from every number, so a first balance of 0 is written too.
    if (std::exchange(_currentValue, value) != value)
        _moneyText->text(std::to_string(value));
}

void CurrencyUiView::PunchIcon() {
    constexpr float Swollen = 1.1f, SwellSeconds = 0.2f, SettleSeconds = 0.1f;
    if (!_icon)
        return;
    // Both sizes are absolute, so a punch that interrupts another still ends at 1 and swelling
    // never adds up.
    _scaleSequence.Kill();
    _scaleSequence = Tweens::Sequence(this)
                         .Append(Tweens::Scale(_icon, Swollen, SwellSeconds))
                         .Append(Tweens::Scale(_icon, 1.0f, SettleSeconds));
}

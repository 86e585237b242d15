/*
 * Plays what one chest shows when it is tapped. `OnClick` opens the box and fades its picture out,
 * after which the caller reports the prize through `OnOpenedCurrency` or `OnOpenedSkin`. Hint,
 * fade and prize have a tween each, so one can restart without touching the others.
 */
#include "progression/keys/ChestButtonView.h"

#include "model/config/ICurrencyConfig.h"
#include "platform/canvas/RectTransform.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"
#include "progression/unlock/FlareView.h"
#include "ui/audio/AudioRequests.h"

REGISTER_SCRIPT(ChestButtonView);

namespace {

/// The prize waits for the lid.
constexpr float PrizeDelay = 0.4f, PrizeSeconds = 0.4f;

} // namespace

void ChestButtonView::OnClick() {
    constexpr float VanishSeconds = 1;
    // Stays off until the next `Setup`, so a second tap cannot spend another key here.
    button->IsInteractable = false;
    _chestObject->Open();
    CreateGameAudio(Contexts::sharedInstance().audio, _openSound);
    // The old fade ends at alpha 0, so it must be completed before the alpha goes back to 1.
    _openSequence.Complete();
    _chestRender->alpha(1);
    _openSequence = Tweens::Fade(_chestRender, 0, VanishSeconds).Eased(Ease::InCubic);
}

void ChestButtonView::OnMoreKeys() {
    constexpr float Rise = 50;
    RectTransform& hint = RectTransform::Of(*_keysNeededLabel);
    _keysNeededSequence.Complete();
    _keysNeededSequence = Tweens::Sequence(this)
                              .Append(Tweens::Scale(hint, 1.0f, keysNeededAnimationLength / 2))
                              .Join(Tweens::AnchoredMoveY(hint, Rise, keysNeededAnimationLength))
                              .Yoyo(2);
}

void ChestButtonView::OnOpenedCurrency(Contexts& contexts, int32_t value) {
    constexpr float PrizeScale = 0.8f;
    _currencyLabel->Text(std::to_string(value));
    _showPrizeSequence.Kill();
    // Coins fly at 0.4 s, and the amount has popped in by 0.8 s.
    _showPrizeSequence = Tweens::Sequence(this)
                             .Wait(PrizeDelay)
                             .Call([this, &contexts] { ThrowCoins(contexts); })
                             .Append(Tweens::Scale(_currencyObject, PrizeScale, PrizeSeconds).Eased(Ease::OutBack));
}

void ChestButtonView::OnOpenedSkin(Contexts& contexts, Resource<Texture> render) {
    constexpr float FlareSeconds = 0.5f;
    _showPrizeSequence.Complete();
    _skinRender->gameObject().SetActive(true);
    _skinRender->texture(std::move(render));
    _skinRender->alpha(0);
    // Sound and both fades start at 0.4 s. The texture is opaque at 0.8 s, the flare at 0.9 s.
    _showPrizeSequence = Tweens::Sequence(this)
                             .Wait(PrizeDelay)
                             .Call([this, &contexts] { CreateGameAudio(contexts.audio, _skinSound); })
                             .Append(Tweens::Fade(_skinRender, 1, PrizeSeconds))
                             .Join(Tweens::Fade(_flaredImage->Image, 1, FlareSeconds));
    FlareView::Spin(_flaredImage->transform());
}

void ChestButtonView::ThrowCoins(Contexts& contexts) const {
    // The delayed call may come when the view is already off, and then no coins fly.
    if (isActiveAndEnabled())
        contexts.game.CreateEntity().AddStartFlyingParticles(FlyingParticleType::Currency,
                                                             Vector2(transform().position()),
                                                             contexts.config.currency().FlyingMoneyParticles());
}

void ChestButtonView::Bind(Fields& fields) {
    BIND(button, _chestObject, _keysNeededLabel, _flaredImage, _currencyObject, _currencyLabel, _skinRender);
    BIND(_chestRender, _openSound, _skinSound, keysNeededAnimationLength);
}

void ChestButtonView::OnDisabled() {
    if (_chestObject)
        _chestObject->Close();
    // The list holds copies, which works because a `Tween` is a handle to its motion. Completing,
    // unlike killing, leaves every part in its final pose.
    for (const Tween& sequence : {_keysNeededSequence, _openSequence, _showPrizeSequence})
        sequence.Complete();
}

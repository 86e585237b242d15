/*
 * Wires the offer button to the same click handling as the cell itself, and plays the turning rays
 * for a won skin.
 */
#include "progression/skincells/SkinSelectionOfferView.h"

#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"
#include "progression/skinreward/SkinIconLook.h"

void SkinSelectionOfferView::Bind(Fields& fields) {
    SkinSelectionBase::Bind(fields);
    BIND(BuyButton, RotatorImage);
}

void SkinSelectionOfferView::OnCreated() {
    SkinSelectionBase::OnCreated();
    BuyButton->AddClickListener(this, [this] { OnClicked(); });
}

void SkinSelectionOfferView::PlayUnlockAnimation() {
    constexpr float Seconds = 2, FadeSeconds = 0.3f, Degrees = 180;
    // An earlier run has to end before the image is switched on, because the end of a run switches
    // it off.
    _unlock.Complete();
    RotatorImage->gameObject().SetActive(true);
    ShowSkinIconLook(Icon(), SkinIconLook::Unlocked);
    _unlock = Tweens::Sequence(this)
                  .Append(Tweens::Fade(RotatorImage, 1, FadeSeconds))
                  .Join(Tweens::Turn(RotatorImage->transform(), Degrees, {0, 0, 1}, Seconds).Eased(Ease::Linear))
                  .Insert(Seconds - FadeSeconds, Tweens::Fade(RotatorImage, 0, FadeSeconds))
                  .OnComplete([this] { RotatorImage->gameObject().SetActive(false); });
}

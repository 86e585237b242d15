#pragma once

#include "model/Contexts.h"
#include "platform/audio/AudioClip.h"
#include "platform/canvas/RawImage.h"
#include "progression/keys/LootBox.h"
#include "ui/widgets/UiImage.h"
#include "ui/widgets/UiImageButton.h"
#include "ui/widgets/UiLabel.h"

/// One of the nine chests, and the prize that takes its place. Template "ChestButton".
class ChestButtonView final : public Script {
public:
    Handle<UiImageButton> button;

    void Setup() { button->IsInteractable = true; }
    /// Opens the chest, which then fades away.
    void OnClick();
    /// Says that no key is left.
    void OnMoreKeys();
    void OnOpenedCurrency(Contexts& contexts, int32_t value);
    /// `render` is the texture in which the ingredient turns.
    void OnOpenedSkin(Contexts& contexts, Resource<Texture> render);
    /// Sends a burst of coins from here to the counter.
    void ThrowCoins(Contexts& contexts) const;

    void Bind(Fields& fields) override;

private:
    void OnDisabled() override;

    Handle<LootBox> _chestObject;
    Handle<UiLabel> _keysNeededLabel, _currencyLabel;
    Handle<UiImage> _flaredImage;
    Handle<Transform> _currencyObject;
    Handle<RawImage> _skinRender, _chestRender;
    Resource<AudioClip> _openSound, _skinSound;
    float keysNeededAnimationLength = 0.75f;

    Tween _keysNeededSequence, _openSequence, _showPrizeSequence;
};

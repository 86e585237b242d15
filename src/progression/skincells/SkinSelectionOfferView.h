#pragma once

#include "platform/canvas/CanvasGroup.h"
#include "progression/skincells/SkinSelectionBase.h"

/// Base of the cells that offer their skin on a button, and let rays turn behind it when it is won.
class SkinSelectionOfferView : public SkinSelectionBase {
public:
    /// Does what a tap on the tile does.
    Handle<UiButton> BuyButton;
    Handle<CanvasGroup> RotatorImage;

    void Bind(Fields& fields) override;

protected:
    void OnCreated() override;
    void PlayUnlockAnimation();

private:
    Tween _unlock;
};

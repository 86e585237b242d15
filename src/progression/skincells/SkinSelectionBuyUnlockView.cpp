/*
 * Sells a skin for the game's currency, with the skin's unlock order value as its price. The label
 * is written once at linking, while a change of the currency runs UpdateUnlocked again, so the
 * button follows the balance.
 */
#include "platform/scene/ScriptFields.h"
#include "progression/skincells/SkinSelectionOfferView.h"
#include "progression/skinreward/SkinIconLook.h"

/// The cell of a skin with a price of its own.
class SkinSelectionBuyUnlockView final : public SkinSelectionOfferView, public IAnyCurrencyListener {
    void Bind(Fields& fields) override {
        SkinSelectionOfferView::Bind(fields);
        BIND(CostLabel);
    }

    void Link(Contexts& contexts, GameEntity entity) override {
        SkinSelectionOfferView::Link(contexts, entity);
        Listen<IAnyCurrencyListener>(this);
        CostLabel->Text(std::to_string(Price()));
    }

    void OnAnyCurrency(GameEntity, int) override { UpdateUnlocked(); }

    void UpdateUnlocked() override {
        ShowSkinIconLook(Icon(), IsUnlocked() ? SkinIconLook::Unlocked : SkinIconLook::Unlockable);
        BuyButton->UiElement().IsEnabled(!IsUnlocked() && Balance() >= Price());
    }

    void TryToUnlock() override {
        // A tap on the tile can lead here as well as the button, so the balance is tested again.
        // With a price of 300, a balance of 250 stops here, and one of 300 passes and leaves 0.
        if (Balance() < Price())
            return;
        contexts().game.ReplaceCurrency(Balance() - Price());
        UnlockAndApply(LinkedEntity());
        PlayUnlockAnimation();
    }

    int32_t Price() const { return LinkedEntity().skinUnlockOrder().Value; }
    int32_t Balance() const { return contexts().game.currency().Value; }

    Handle<UiLabel> CostLabel;
};

REGISTER_SCRIPT(SkinSelectionBuyUnlockView);

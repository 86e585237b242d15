#pragma once

#include "model/Contexts.h"
#include "model/skin/SkinPage.h"
#include "platform/canvas/LayoutGroup.h"
#include "platform/core/Signal.h"
#include "platform/scene/Template.h"

namespace Plyfold {
class AllIngredientRenderView;
}

/// The bottom buttons that the skins of a page ask for, as flags.
struct SkinPageButtons {
    enum : int { None = 0, RewardedMoney = 1, UnlockRandomMoney = 2, UnlockRandomRewarded = 4 };
};

/// One page of the skin screen: a grid of cells, and the render that its ingredient cells look onto.
class SkinScreenPageView final : public Script {
public:
    /// The parent of the rows.
    Handle<Transform> Viewport;
    Handle<::VerticalLayoutGroup> VerticalLayoutGroup;
    Handle<Plyfold::AllIngredientRenderView> AllRenderView;

    /// The player has swiped; true is towards the next page.
    Signal<bool> OnScroll;
    void Scroll(bool forward) { OnScroll.Invoke(forward); }

    /// Makes a cell for each skin of `page`, in rows of `columns`.
    void RenderGrid(Contexts& contexts, const SkinPage& page, const Template& rowTemplate, int columns);
    /// Brings the render up to date with the unlocks.
    void RefreshIngredients();

    bool HasButtons() const { return _buttons != SkinPageButtons::None; }
    bool SellsForCoins() const { return _sellsForCoins; }

    void Bind(Fields& fields) override;

private:
    void OnEnabled() override { RefreshIngredients(); }
    void AddCell(Contexts& contexts, GameEntity skin, Transform& row);

    int _buttons = SkinPageButtons::None;
    bool _sellsForCoins = false;
    bool _isAlreadyInitialized = false;
};

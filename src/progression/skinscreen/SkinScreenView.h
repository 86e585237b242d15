#pragma once

#include "platform/canvas/CanvasGroup.h"
#include "progression/skinscreen/SkinScreenPageView.h"
#include "ui/presenters/ModalUiScreen.h"
#include "ui/widgets/UiButton.h"

/// The collection: the configured pages of skins, one at a time. Below a page of ingredients, the player buys the next
/// one, or watches a video for coins.
class SkinScreenView final : public ModalUiScreen,
                             public IAnySkinCostListener,
                             public IAnyCurrencyListener,
                             public IAnyRecentlyUnlockedIngredientListener {
public:
    Resource<Template> PageTemplate, RowTemplate, PageTabTemplate;
    int Columns = 3;
    Handle<RectTransform> PageContainer, BottomContainer;
    /// The parent of the tabs, of which a single page has none.
    Handle<SceneObject> Pager;
    Handle<UiButton> NextPageButton, LastPageButton;
    Handle<UiButton> UnlockRandomMoneyButton, GetMoneyThroughAdsButton;
    /// Optional, and left as the template has it.
    Handle<UiButton> UnlockRandomRewardedButton;
    Handle<UiLabel> Title, SkinCostText, AdRewardText;
    /// The coin counter, which shows on pages that sell something.
    Handle<CanvasGroup> MoneyPool;

    void Link(Contexts& contexts, GameEntity entity) override;
    void OnDestroyed(GameEntity entity) override;
    void AddListeners() override;
    void Bind(Fields& fields) override;

    void OnAnySkinCost(GameEntity, const std::string&, int) override { RefreshCollection(); }
    void OnAnyRecentlyUnlockedIngredient(GameEntity) override { RefreshCollection(); }
    void OnAnyCurrency(GameEntity, int) override { RefreshUnlockButton(); }

private:
    void Cleanup(bool isPooled) override;

    const SkinPageList& ConfiguredPages() const;
    void RenderPages();
    void TurnPage(bool forward);
    void ShowPageControls();
    void SettlePage();
    void ShowBottom(bool show);

    void RefreshCollection();
    void RefreshUnlockButton();
    void BuyNextIngredient();
    void WatchVideoForCoins();

    Handle<UiLabel> _discoveredLabel;
    Handle<Image> _progressImage;

    std::vector<Handle<SkinScreenPageView>> _pages;
    int _page = 0;
    Tween _changePageSequence;
};

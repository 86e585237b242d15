/*
 * Builds one page view for each configured skin page, keeps a single one on show, and slides
 * between neighbours on a button or a scroll. _page indexes both _pages and the configured list,
 * so the two must keep the same order. A turn moves _page first and animates afterwards, and
 * SettlePage then puts everything where it rests. Cost, unlock and currency events only refresh
 * labels, the grid and the buy button, for the page that _page names at that moment. Buying takes
 * the coins and records the owed wheel before the wheel's popup opens.
 */
#include "progression/skinscreen/SkinScreenView.h"

#include "app/canvas/ViewGameContextExtension.h"
#include "app/hosting/HostedGame.h"
#include "app/tracking/TrackingService.h"
#include "game/skin/IngredientService.h"
#include "game/skin/SkinService.h"
#include "model/config/ICurrencyConfig.h"
#include "model/config/ISkinConfig.h"
#include "model/config/ISkinsConfig.h"
#include "platform/core/Numbers.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"
#include "progression/unlock/PaidWheels.h"
#include "ui/text/Localization.h"
#include "ui/widgets/AdServiceUiButtonExtension.h"

REGISTER_SCRIPT(SkinScreenView);

namespace {

/// Puts an element that is as wide as its parent so many widths to the right of it.
void ShiftSideways(RectTransform& element, float widths) {
    // Anchors are fractions of the parent, so no pixel width is needed: 0 gives anchors 0 and 1,
    // which fill the parent, 1 gives 1 and 2, just past its right edge, and -1 gives -1 and 0,
    // just past its left.
    element.anchorMin({widths, element.anchorMin().y});
    element.anchorMax({widths + 1, element.anchorMax().y});
}

Tween SlideSideways(RectTransform& element, float from, float to, const IThemeConfig& theme) {
    // Placed at once, so that the element is not seen at its old position before the tween first
    // writes to it.
    ShiftSideways(element, from);
    // The callback holds the element by reference, so the tween is bound to the element's own
    // lifetime.
    return Tweens::Value(element.lifetime(), from, to, theme.ScreenAnimationDuration(),
                         [&element](float widths) { ShiftSideways(element, widths); })
        .Eased(theme.ScreenAnimationEase());
}

// Needs no view, only the contexts and a position, so it can still pay once the skin screen has
// closed.
void PaySkinScreenVideo(Contexts& contexts, Vector2 source) {
    GameContext& game = contexts.game;
    const int32_t reward = contexts.config.skin().AdReward();
    game.CreateEntity().AddStartFlyingParticles(FlyingParticleType::Currency, source,
                                                contexts.config.currency().FlyingMoneyParticles());
    game.ReplaceCurrency(SaturatingAdd(game.currency().Value, reward));
    // The balance is read again after the coins were added: 100 coins and a reward of 50 are
    // tracked as 50 received and 150 held.
    TrackingService::Instance().TrackCurrencyReceived("rewarded_ad", reward, game.currency().Value, "", "SoftCurrency");
}

} // namespace

void SkinScreenView::Link(Contexts& contexts, GameEntity entity) {
    ModalUiScreen::Link(contexts, entity);
    Listen<IAnySkinCostListener, IAnyCurrencyListener, IAnyRecentlyUnlockedIngredientListener>(this);
    // Cleanup empties the pages but leaves this index, so a view that is linked again starts from
    // the first page here.
    _page = 0;
    // Must come before the calls below, which all look up _pages[_page].
    RenderPages();
    ShowPageControls();
    SettlePage();
    AdRewardText->Text(std::to_string(contexts.config.skin().AdReward()));
    RefreshCollection();
}

void SkinScreenView::OnDestroyed(GameEntity entity) {
    contexts().game.CreateEntity().isSkinChangedTrackRequest(true);
    ModalUiScreen::OnDestroyed(entity);
}

void SkinScreenView::AddListeners() {
    OnClick(NextPageButton, [this] { TurnPage(true); });
    OnClick(LastPageButton, [this] { TurnPage(false); });
    OnClick(UnlockRandomMoneyButton, [this] { BuyNextIngredient(); });
    OnClick(GetMoneyThroughAdsButton, [this] { WatchVideoForCoins(); });
}

void SkinScreenView::Bind(Fields& fields) {
    BIND(PageTemplate, RowTemplate, PageTabTemplate, Columns, PageContainer, BottomContainer, Pager);
    BIND(NextPageButton, LastPageButton, UnlockRandomMoneyButton, GetMoneyThroughAdsButton, UnlockRandomRewardedButton);
    BIND(Title, SkinCostText, AdRewardText, MoneyPool, _discoveredLabel, _progressImage);
}

void SkinScreenView::Cleanup(bool isPooled) {
    // The list is emptied as well as its objects destroyed, or the next RenderPages would append
    // its pages behind dead handles.
    for (const Handle<SkinScreenPageView>& page : std::exchange(_pages, {}))
        page->gameObject().Destroy();
    for (Transform* tab : Pager->transform().children())
        tab->gameObject().Destroy();
    ModalUiScreen::Cleanup(isPooled);
}

const SkinPageList& SkinScreenView::ConfiguredPages() const {
    return contexts().config.skinsConfig().value->SkinPages();
}

void SkinScreenView::RenderPages() {
    // The rest of the screen reads page 0 without asking whether there is one, so an empty
    // configuration is refused here.
    Require(!ConfiguredPages().empty() && Columns > 0, "The skin screen needs a page and a column.");
    for (const SkinPage& configured : ConfiguredPages()) {
        const auto page = _pages.emplace_back(PageTemplate->Instantiate<SkinScreenPageView>(PageContainer.get()));
        // A scroll takes the same way as the buttons, and TurnPage ignores one that would go past
        // either end.
        page->OnScroll.Add(linkScope(), [this](bool forward) { TurnPage(forward); });
        page->RenderGrid(contexts(), configured, *RowTemplate, Columns);
        if (ConfiguredPages().size() > 1)
            PageTabTemplate->Instantiate(&Pager->transform());
    }
}

void SkinScreenView::TurnPage(bool forward) {
    const int step = forward ? 1 : -1;
    // Pages do not wrap round: with three of them, a step forward from index 2 gives 3 and is
    // dropped.
    if (_page + step < 0 || _page + step >= std::ssize(_pages))
        return;
    // Ends a slide that is still running, so that two tweens never move the same page. It comes
    // before _page changes because SettlePage, which closes a slide, reads _page.
    _changePageSequence.Complete();
    SkinScreenPageView& leaving = *_pages[_page];
    _page += step;
    SkinScreenPageView& arriving = *_pages[_page];
    arriving.gameObject().SetActive(true);
    // The strip is needed during the slide if either page uses it, as it leaves with the one or
    // enters with the other. SettlePage hides it later if the arriving page has no buttons.
    ShowBottom(leaving.HasButtons() || arriving.HasButtons());
    ShowPageControls();

    const IThemeConfig& theme = contexts().config.theme();
    // Forward, the old page goes from 0 to -1 and the new one from 1 to 0; backward, the signs are
    // swapped.
    const float side = static_cast<float>(step);
    const TweenSequence turn =
        Tweens::Sequence(this)
            .Append(SlideSideways(RectTransform::Of(leaving), 0, -side, theme))
            .Join(SlideSideways(RectTransform::Of(arriving), side, 0, theme))
            .Join(Tweens::Fade(MoneyPool, arriving.SellsForCoins() ? 1 : 0, theme.ScreenAnimationDuration()));
    // Between two pages that both have buttons, or both lack them, the strip stays where it is.
    if (arriving.HasButtons() != leaving.HasButtons())
        turn.Join(arriving.HasButtons() ? SlideSideways(*BottomContainer, side, 0, theme)
                                        : SlideSideways(*BottomContainer, 0, -side, theme));
    _changePageSequence = turn.OnComplete([this] { SettlePage(); });
}

void SkinScreenView::ShowPageControls() {
    NextPageButton->gameObject().SetActive(_page + 1 < std::ssize(_pages));
    LastPageButton->gameObject().SetActive(_page > 0);
    Title->LocalizeTextKey(ConfiguredPages()[_page].LocalizedName);
    for (const Handle<UiButton>& button : {GetMoneyThroughAdsButton, UnlockRandomMoneyButton})
        button->gameObject().SetActive(_pages[_page]->HasButtons());
    RefreshUnlockButton();
}

void SkinScreenView::SettlePage() {
    // Hidden pages keep the anchors that their last slide left them; the next slide sets them anew
    // before it starts.
    for (int index = 0; index < std::ssize(_pages); ++index)
        _pages[index]->gameObject().SetActive(index == _page);
    MoneyPool->alpha(_pages[_page]->SellsForCoins() ? 1 : 0);
    // A strip that slid out still lies one width to the side, so it is brought back for the next
    // page that shows it.
    ShiftSideways(*BottomContainer, 0);
    ShowBottom(_pages[_page]->HasButtons());
}

void SkinScreenView::ShowBottom(bool show) {
    constexpr float BareMargin = 100;
    BottomContainer->gameObject().SetActive(show);
    // Raises the lower edge of the pages to the top of the strip, so that neither covers the
    // other.
    PageContainer->offsetMin({PageContainer->offsetMin().x, show ? BottomContainer->rect().size().y : BareMargin});
}

void SkinScreenView::RefreshCollection() {
    // Ids are taken to start at 0, so the highest one plus 1 is a number of ingredients: a highest
    // unlocked id of 4 and a highest id of 19 read as 5 and 20, and fill a quarter of the bar.
    const int32_t current = Plyfold::IngredientService::GetMaxUnlockedIngredientId() + 1;
    const int32_t max = Plyfold::IngredientService::GetMaxIngredientId() + 1;
    _discoveredLabel->Text(
        contexts().app.localization().value->UnlockIngredientProgress(std::to_string(current), std::to_string(max)));
    // The lower bound of 1 keeps an empty set of ingredients from dividing by zero.
    _progressImage->fillAmount(static_cast<float>(current) / static_cast<float>(std::max(max, 1)));
    SkinCostText->Text(std::to_string(Plyfold::IngredientService::GetUnlockPrice()));
    _pages[_page]->RefreshIngredients();
    RefreshUnlockButton();
}

// Depends on the page as well as on the coins, so it runs after each turn and each currency event.
// A balance equal to the price is enough.
void SkinScreenView::RefreshUnlockButton() {
    const std::span<const std::string> ids = ConfiguredPages()[_page].Skins.SkinIds;
    UnlockRandomMoneyButton->UiElement().IsEnabled(
        !SkinService::GetLockedSkins(ids, SkinUnlockType::Progress).empty() &&
        contexts().game.currency().Value >= Plyfold::IngredientService::GetUnlockPrice());
}

void SkinScreenView::BuyNextIngredient() {
    GameContext& game = contexts().game;
    game.ReplaceCurrency(game.currency().Value - Plyfold::IngredientService::GetUnlockPrice());
    // Recorded before the popup opens, because the wheel takes one off this count when it gives
    // its ingredient.
    Plyfold::PaidWheels::Owe();
    // Does not wait for the currency event, so the button is judged against the lowered balance
    // straight away.
    RefreshUnlockButton();
    ViewGameContextExtension::CreateGamePopup(game, "UnlockWheelPopup");
}

void SkinScreenView::WatchVideoForCoins() {
    const Vector2 source(GetMoneyThroughAdsButton->transform().position());
    // The scope is the game's and not the screen's, so a video that ends after the screen has
    // closed still pays. For the same reason the callback captures a copy of the button's position
    // and not the view.
    AdServiceUiButtonExtension::ShowRewardedVideo(GetMoneyThroughAdsButton, HostedGame::scope(), "skin_get_money",
                                                  [source] { PaySkinScreenVideo(Contexts::sharedInstance(), source); });
}

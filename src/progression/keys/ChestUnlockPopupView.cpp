/*
 * Runs the popup in which keys are spent on chests. A tap goes to `Unlock`, which takes a key,
 * draws between the ingredient and coins, pays the prize and saves. When keys or chests run out,
 * the key row gives way to the buttons that lead on. `Reward` refills the keys and returns to the
 * chests, while `Continue` gives up what is left and closes the round. `_unlockedChests` runs on
 * through refills, and both the odds and the end of the round depend on it.
 */
#include "app/random/RandomService.h"
#include "game/level/LevelService.h"
#include "game/skin/IngredientService.h"
#include "model/config/ICurrencyConfig.h"
#include "platform/core/Numbers.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"
#include "progression/keys/ChestButtonView.h"
#include "progression/keys/KeyChestFeature.h"
#include "progression/keys/KeysUiView.h"
#include "progression/levelend/Celebration.h"
#include "progression/unlock/PrizePopup.h"
#include "progression/unlock/UiRenderView.h"
#include "ui/widgets/AdServiceUiButtonExtension.h"

namespace Plyfold {

/// Nine chests, a key each. They hold coins, and one of them the next ingredient. Template "ChestUnlockPopup".
class ChestUnlockPopupView final : public PrizePopup {
public:
    void Bind(Fields& fields) override {
        BIND(_chestButtons, _keysUiView, _rewardButton, _continueButton, _endContinueButton);
        BIND(_rewardButtonLayoutElement, _endContinueButtonLayoutElement);
        BIND(_rewardButtonCanvasGroup, _continueButtonCanvasGroup, _endContinueButtonCanvasGroup);
        BIND(_coinsRewardImage, _uiRender, _prizeImage, _celebration);
    }

    void Link(Contexts& contexts, GameEntity entity) override {
        PrizePopup::Link(contexts, entity);
        for (const Handle<ChestButtonView>& chest : _chestButtons)
            chest->Setup();
        // Hiding comes first. A popup that opens without keys needs its buttons shown by the next
        // call, and the reverse order would hide them again.
        HideContinueUi();
        OfferWayOnWhenSpent();

        // Null means that no ingredient is left. The coin picture then stands in as top prize, and
        // `_canGetSkin` stays false, so that every chest pays coins.
        const auto prize = IngredientService::GetIngredientWithId(IngredientService::GetNextIngredientId());
        _canGetSkin = prize != nullptr;
        _uiRender->gameObject().SetActive(_canGetSkin);
        _coinsRewardImage->gameObject().SetActive(!_canGetSkin);
        if (prize)
            _uiRender->SetIngredient(*prize);
    }

    void AddListeners() override {
        // The handle is captured by value, because `chest` is a reference that ends with its turn
        // of the loop.
        for (const Handle<ChestButtonView>& chest : _chestButtons)
            OnClick(chest->button, [this, chest] { Unlock(*chest); });
        OnClick(_continueButton, [this] { Continue(); });
        OnClick(_endContinueButton, [this] { Continue(); });
        OnClick(_rewardButton, [this] { Reward(); });
    }

private:
    int32_t keys() const { return contexts().game.keys().Value; }
    bool areAllOpen() const { return _unlockedChests >= std::ssize(_chestButtons); }

    void Unlock(ChestButtonView& chest) {
        // Leaves before anything is spent or counted, so the chest stays closed and can be tapped
        // again once there are keys.
        if (keys() <= 0)
            return chest.OnMoreKeys();
        chest.OnClick();
        // The key and the count must both change before `OfferWayOnWhenSpent`, which reads them to
        // decide whether this was the last move.
        contexts().game.ReplaceKeys(keys() - 1);
        ++_unlockedChests;
        OfferWayOnWhenSpent();

        // The draw can be exactly 1, so the last chest does not leave it to chance.
        const float chance = static_cast<float>(_unlockedChests) / static_cast<float>(_chestButtons.size());
        // The odds grow with each chest opened: of nine, the first wins with 1/9, the fifth with
        // 5/9, and the ninth is certain. Once the ingredient is out, a lucky draw pays coins like
        // the others.
        const bool isLucky = RandomService::Game().Float() < chance || areAllOpen();
        if (isLucky && _canGetSkin)
            PayIngredient(chest);
        else
            PayCoins(chest);
        // With what the chest held, as with the keys of a video, so that a kill cannot leave either without the win
        // that led here, nor that win without its level's coins, which are paid later.
        LevelService::SaveWinBeforeItsCoins();
    }

    void PayIngredient(ChestButtonView& chest) {
        // Cleared at once, so a round gives one ingredient at most.
        _canGetSkin = false;
        IngredientService::UnlockIngredient();
        chest.OnOpenedSkin(contexts(), _prizeImage->texture());
        // The confetti bursts from the celebration's own position, so it has to move to the chest
        // before it plays.
        _celebration->transform().position(chest.transform().position());
        _celebration->Play();
    }

    void PayCoins(ChestButtonView& chest) {
        const ICurrencyConfig& config = contexts().config.currency();
        // The upper bound itself is not drawn, hence the added one: a range of 10 to 20 asks for
        // 10 up to 21. The saturating sum keeps a maximum at the top of the type from wrapping.
        const int32_t amount = RandomService::App().Int(config.CurrencyFromLevelCompleteMin(),
                                                        SaturatingAdd(config.CurrencyFromLevelCompleteMax(), 1));
        chest.ThrowCoins(contexts());
        // The balance is credited here. The flying coins are only for show.
        contexts().game.ReplaceCurrency(SaturatingAdd(contexts().game.currency().Value, amount));
        chest.OnOpenedCurrency(contexts(), amount);
    }

    /// Whatever the player came with, running out of keys or of chests leads on.
    void OfferWayOnWhenSpent() {
        // More keys are offered only while a closed chest remains. With nine chests, three keys
        // spent bring up the video button, and so do six; after the ninth chest only the end
        // button appears.
        if (keys() <= 0 || areAllOpen())
            ShowContinueUi(/*showRewardButton=*/!areAllOpen());
    }

    void ShowContinueUi(bool showRewardButton) {
        // This can run again after each refill, so the earlier sequence is finished before its
        // handle is replaced.
        _showButtonsSequence.Complete();
        _showButtonsSequence = Tweens::Sequence(this);
        _keysUiView->gameObject().SetActive(false);
        if (showRewardButton) {
            ShowButton(*_rewardButton, _rewardButtonLayoutElement, _rewardButtonCanvasGroup);
            _continueButton->gameObject().SetActive(true);
            AllowDeclining(_showButtonsSequence, _continueButton, _continueButtonCanvasGroup);
        } else {
            ShowButton(*_endContinueButton, _endContinueButtonLayoutElement, _endContinueButtonCanvasGroup);
        }
    }

    void ShowButton(UiButton& button, Handle<LayoutElement> element, Handle<CanvasGroup> group) {
        button.gameObject().SetActive(true);
        GrowIn(_showButtonsSequence, element);
        FadeIn(_showButtonsSequence, group);
    }

    void HideContinueUi() {
        for (const Handle<UiButton>& button : {_continueButton, _rewardButton, _endContinueButton})
            button->gameObject().SetActive(false);
        _keysUiView->gameObject().SetActive(true);
    }

    void Reward() {
        AdServiceUiButtonExtension::ShowRewardedVideo(_rewardButton, openScope(), "unlock_keys", [this] {
            // Sets the count rather than adding to it, so it never exceeds `MaxKeys`. Opened
            // chests stay open and the odds carry on from where they were.
            contexts().game.ReplaceKeys(MaxKeys);
            LevelService::SaveWinBeforeItsCoins();
            HideContinueUi();
        });
    }

    void Continue() {
        // The keys go to zero as the flag is cleared, because `ChestUnlockableSystem` raises the
        // flag again whenever the count changes and is full.
        contexts().game.ReplaceKeys(0);
        contexts().game.isChestUnlockable(false);
        ContinueToLevelComplete();
    }

    std::vector<Handle<ChestButtonView>> _chestButtons;
    Handle<KeysUiView> _keysUiView;
    Handle<UiButton> _rewardButton, _continueButton, _endContinueButton;
    Handle<LayoutElement> _rewardButtonLayoutElement, _endContinueButtonLayoutElement;
    Handle<CanvasGroup> _rewardButtonCanvasGroup, _continueButtonCanvasGroup, _endContinueButtonCanvasGroup;
    /// The top prize when no ingredient is left.
    Handle<UiImage> _coinsRewardImage;
    Handle<UiRenderView> _uiRender;
    Handle<RawImage> _prizeImage;
    Handle<Celebration> _celebration;

    int32_t _unlockedChests = 0;
    bool _canGetSkin = false;
    TweenSequence _showButtonsSequence;
};

} // namespace Plyfold

REGISTER_SCRIPT(Plyfold::ChestUnlockPopupView);

/*
 * Fills the popup on linking and then waits for taps. The first opening brings in the continue
 * button; each opening pays a skin or coins, takes the listener off its chest and sets the chests
 * to open by video. Chests and their content views pair up by index. The place of the skin is
 * drawn once for each link, while its picture is shown from the start.
 */
#include "app/random/RandomService.h"
#include "game/skin/SkinService.h"
#include "model/config/ISkinConfig.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"
#include "progression/chests/ChestContentView.h"
#include "progression/chests/ChestView.h"
#include "progression/unlock/PrizePopup.h"

/// A row of chests, the first free and the others for a video each; one may hold a skin. It is for a game on
/// `AbstractDefaultSkinLevelProvider`, which brings its own template "ChestsPopup".
class ChestsPopupView final : public PrizePopup {
public:
    void Bind(Fields& fields) override {
        BIND(ContinueButtonCanvasGroup, InfoLabelCanvasGroup, ContinueButton, Chests, ChestUiViews, BestReward);
    }

    void Link(Contexts& contexts, GameEntity entity) override {
        PrizePopup::Link(contexts, entity);
        for (int32_t i = 0; i < std::ssize(Chests); ++i) {
            Chests[i]->Setup();
            // The bounds-checked at() throws if there are fewer content views than chests.
            ChestUiViews.at(i)->Setup(i);
        }
        SetBestReward();
        ContinueButton->IsInteractable = false;
        ContinueButtonCanvasGroup->alpha(0);
        InfoLabelCanvasGroup->alpha(1);
    }

    void AddListeners() override {
        for (int32_t i = 0; i < std::ssize(ChestUiViews); ++i)
            ChestUiViews[i]->AddClickListener([this, i] { OpenChest(i); });
        OnClick(ContinueButton, [this] { ContinueToLevelComplete(); });
    }

    void RemoveListeners() override {
        for (const Handle<ChestContentView>& content : ChestUiViews)
            content->RemoveAllListeners();
    }

private:
    void SetBestReward() {
        const SkinService::Skins locked = SkinService::GetLockedSkins(SkinUnlockType::Chest);
        BestReward->SetActive(!locked.empty());
        // Cleared before the early return, so a popup linked again with no skin left keeps no old
        // index.
        _bestRewardIdx.reset();
        if (locked.empty())
            return;
        BestReward->SetIcon(locked.front()->Icon);
        _bestRewardIdx = RandomService::View().Int(static_cast<int32_t>(Chests.size()));
    }

    void OpenChest(int32_t idx) {
        ShowContinueButton();
        Chests[idx]->Open();

        ChestContentView& content = *ChestUiViews[idx];
        const SkinService::Skins locked = SkinService::GetLockedSkins(SkinUnlockType::Chest);
        const ISkinConfig& config = contexts().config.skin();
        // An empty index equals no chest, so without a skin each chest pays coins. The list is
        // read afresh and checked here because front() needs at least one element.
        if (idx == _bestRewardIdx && !locked.empty())
            PaySkin(content, *locked.front());
        else
            content.SetCoins(RandomService::Game().Int(config.ChestMinCurrency(), config.ChestMaxCurrency()));

        content.Open();
        // Without its listener, a second tap on this chest cannot pay again.
        content.RemoveAllListeners();
        for (const Handle<ChestContentView>& each : ChestUiViews)
            each->EnableRewarded();
    }

    void ShowContinueButton() {
        constexpr float Seconds = 0.3f;
        // The exchange returns the old state, so the fades start at the first opening only. The
        // button becomes interactable at once, before its 0.3 seconds of fading are over.
        if (std::exchange(ContinueButton->IsInteractable, true))
            return;
        Tweens::Sequence(this)
            .Append(Tweens::Fade(ContinueButtonCanvasGroup, 1, Seconds))
            .Join(Tweens::Fade(InfoLabelCanvasGroup, 0, Seconds));
    }

    void PaySkin(ChestContentView& content, const SkinData& skin) {
        content.SetSkinReward(skin.Icon);
        GameContext& game = contexts().game;
        GameEntity entity = game.GetEntityWithSkinId(skin.Id);
        entity.isSkinUnlocked(true);
        entity.isSkinSeen(true);
        // The entity that holds the selection for this type gets the new id, so the skin is
        // selected at once in place of the earlier one.
        game.GetEntityWithSkinSelected(skin.Type()).ReplaceSkinSelected(skin.Type(), skin.Id);
    }

    Handle<CanvasGroup> ContinueButtonCanvasGroup, InfoLabelCanvasGroup;
    Handle<UiButton> ContinueButton;
    /// In the same order.
    std::vector<Handle<ChestView>> Chests;
    std::vector<Handle<ChestContentView>> ChestUiViews;
    Handle<BestRewardView> BestReward;

    /// The chest that holds the skin.
    std::optional<int32_t> _bestRewardIdx;
};

REGISTER_SCRIPT(ChestsPopupView);

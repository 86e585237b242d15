/*
 * Shows the next ingredient to unlock and, at a milestone, the level that brings the one after it,
 * then waits for one of two answers. Declining goes straight on to the level-complete popup; a
 * watched video unlocks the ingredient, saves the win and then leaves the same way. The opening is
 * one timeline that grows the layout, fades the parts in and lets the continue button answer last.
 * The video's callback hangs on openScope, which ends on leaving, so the popup is left only once.
 */
#include "game/level/LevelService.h"
#include "game/skin/IngredientService.h"
#include "model/config/IPlyfoldConfig.h"
#include "platform/canvas/LayoutGroup.h"
#include "platform/core/Numbers.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"
#include "progression/levelend/Celebration.h"
#include "progression/unlock/FlareView.h"
#include "progression/unlock/PrizePopup.h"
#include "progression/unlock/UiRenderView.h"
#include "ui/audio/AudioRequests.h"
#include "ui/text/Localization.h"
#include "ui/widgets/AdServiceUiButtonExtension.h"
#include "ui/widgets/UiLabel.h"

namespace Plyfold {

/// Offers the next ingredient for a video, after a milestone level. Template "IngredientUnlockPopup".
class IngredientUnlockPopupView final : public PrizePopup {
public:
    void Bind(Fields& fields) override {
        BIND(_ingredientName, _nextUnlock, _continueButton, _unlockButton, _uiRender, _flareImage);
        BIND(_nextIngredientLayoutGroup, _nextIngredientCanvasGroup, _nextIngredientLayoutElement);
        BIND(_unlockButtonCanvasGroup, _unlockButtonLayoutElement);
        BIND(_continueButtonCanvasGroup, _continueButtonLayoutElement, _celebration, _unlockSound);
    }

    void Link(Contexts& contexts, GameEntity entity) override {
        PrizePopup::Link(contexts, entity);
        ShowIngredient();
        OpenPanel();

        constexpr float PulseScale = 1.05f, PulseSeconds = 0.5f;
        // Half a second up to 1.05 and half a second back, to draw the eye to the offer.
        Tweens::Scale(_unlockButton->transform(), PulseScale, PulseSeconds).Yoyo().Ambient();
        FlareView::Spin(_flareImage->transform());
        _celebration->Play();
    }

    void AddListeners() override {
        OnClick(_continueButton, [this] { ContinueToLevelComplete(); });
        OnClick(_unlockButton, [this] { Unlock(); });
    }

private:
    void ShowIngredient() {
        const auto ingredient = IngredientService::GetIngredientWithId(IngredientService::GetNextIngredientId());
        // With no ingredient to offer, the name and the picture stay as the template has them and
        // only this line of text is set.
        if (!ingredient)
            return _nextUnlock->LocalizeTextKey(Localization::KeyUnlockIngredientComingSoon);
        _ingredientName->LocalizeTextKey(ingredient->LocalizedName);
        _uiRender->SetIngredient(*ingredient);
        AnnounceNextMilestone();
    }

    void AnnounceNextMilestone() {
        const std::vector<int32_t>& milestones = contexts().config.plyfold().IngredientUnlockLevels();
        // The level just won is added by hand: with 9 levels completed and milestones at 10 and
        // 20, won is 10 and the label names 20. After a win that is no milestone the label is left
        // alone.
        const int32_t won = SaturatingAdd(LevelService::CompletedLevels(), 1);
        if (std::ranges::count(milestones, won) == 0)
            return;
        // Takes the first higher entry, which is the nearest one only if the configured levels
        // ascend.
        const auto next = std::ranges::find_if(milestones, [won](int32_t level) { return level > won; });
        if (next == milestones.end())
            return _nextUnlock->LocalizeTextKey(Localization::KeyUnlockIngredientComingSoon);
        _nextUnlock->LocalizeTextKey("");
        _nextUnlock->Text(contexts().app.localization().value->UnlockIngredientNextUnlock(std::to_string(*next)));
    }

    void OpenPanel() {
        const TweenSequence timeline = Tweens::Sequence(this);
        for (const auto& element :
             {_nextIngredientLayoutElement, _unlockButtonLayoutElement, _continueButtonLayoutElement})
            GrowIn(timeline, element);

        // The template's padding and spacing are copied before anything changes them, and each
        // step takes its share of these copies, not of the last step's result: a top padding of 40
        // is 10 at a share of 0.25 and 40 again at the end.
        const auto spread = [group = _nextIngredientLayoutGroup, padding = _nextIngredientLayoutGroup->padding,
                             spacing = _nextIngredientLayoutGroup->spacing](float share) {
            group->padding.top = padding.top * share;
            group->padding.bottom = padding.bottom * share;
            group->spacing = spacing * share;
        };
        // Collapsed at once, so that the panel does not show its full gaps before the timeline's
        // first step.
        spread(0);
        // Runs as long as GrowIn does, so the gaps open together with the heights.
        timeline.Insert(0, Tweens::Progress(this, GrowSeconds, spread));

        FadeIn(timeline, _nextIngredientCanvasGroup);
        FadeIn(timeline, _unlockButtonCanvasGroup);
        AllowDeclining(timeline, _continueButton, _continueButtonCanvasGroup);
    }

    void Unlock() {
        AdServiceUiButtonExtension::ShowRewardedVideo(_unlockButton, openScope(), "unlock_ingredient", [this] {
            // A negative id means that no ingredient is left. The win is still saved and the popup
            // still moves on, so the player is not stuck here.
            if (IngredientService::GetNextIngredientId() >= 0)
                IngredientService::UnlockIngredient();
            // With the ingredient, so that a kill cannot leave it without the win that offered it, nor that win without
            // its level's coins, which are paid later.
            LevelService::SaveWinBeforeItsCoins();
            CreateGameAudio(contexts().audio, _unlockSound);
            // Comes last, as it ends the scope under which this callback runs and closes the
            // popup.
            ContinueToLevelComplete();
        });
    }

    // _nextUnlock holds either the next milestone or the coming-soon line.
    Handle<UiLabel> _ingredientName, _nextUnlock;
    Handle<UiButton> _continueButton, _unlockButton;
    Handle<UiRenderView> _uiRender;
    Handle<Image> _flareImage;
    Handle<VerticalLayoutGroup> _nextIngredientLayoutGroup;
    Handle<CanvasGroup> _nextIngredientCanvasGroup, _unlockButtonCanvasGroup, _continueButtonCanvasGroup;
    Handle<LayoutElement> _nextIngredientLayoutElement, _unlockButtonLayoutElement, _continueButtonLayoutElement;
    Handle<Celebration> _celebration;
    Resource<AudioClip> _unlockSound;
};

} // namespace Plyfold

REGISTER_SCRIPT(Plyfold::IngredientUnlockPopupView);

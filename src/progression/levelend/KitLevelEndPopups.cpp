// The level-end popups for games on the default level providers. This game has a template only for the failed level.
#include "game/level/LevelService.h"
#include "model/config/IIdleConfig.h"
#include "platform/canvas/LayoutElement.h"
#include "platform/canvas/LayoutGroup.h"
#include "platform/core/Console.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"
#include "progression/bonus/BonusCurrencyView.h"
#include "progression/currency/CurrencyUiView.h"
#include "progression/levelend/LevelContinuation.h"
#include "progression/levelend/LevelEndPopup.h"
#include "progression/skinreward/SkinProgressView.h"
#include "ui/text/Localization.h"

namespace {

// Seconds from the start of the entrance, as `_entrance` counts them.
constexpr float KitRewardAt = 1, KitOfferAt = 1.4f, KitButtonAt = 1.5f, KitButtonAfterRewardAt = 1.6f;

} // namespace

/// Base of the kit's popups for a win, which ask for a rating one level sooner than the game's.
class KitLevelCompletePopup : public LevelEndPopup {
protected:
    void Link(Contexts& contexts, GameEntity entity) override {
        LevelEndPopup::Link(contexts, entity);
        SetRandomTitle(Localization::KeyLevelCompleteTitle);
    }

    // `StartNextLevel` is handed over here, not called.
    void Continue() override { LeaveAfterRatingOrInterstitial(1, LevelService::StartNextLevel); }
};

/// A win, and nothing else.
class LevelCompletePopupView final : public KitLevelCompletePopup {
    void PlanEntrance() override {
        KitLevelCompletePopup::PlanEntrance();
        // Both times are 1.5 s here, while `LevelFailPopupView` puts the second half a second
        // after the first.
        PlanContinueButton(KitButtonAt, KitButtonAt);
    }
};
REGISTER_SCRIPT(LevelCompletePopupView);

/// Base of those that pay the level's coins.
class KitRewardPopup : public KitLevelCompletePopup {
protected:
    void Bind(Fields& fields) override {
        // An override has to pass the call on, or the fields of the classes above it would stay
        // unbound.
        KitLevelCompletePopup::Bind(fields);
        BIND(CurrencyReward, CurrencyUiView);
    }

    void Link(Contexts& contexts, GameEntity entity) override {
        KitLevelCompletePopup::Link(contexts, entity);
        // This setup is what lets the reward pay. `AllLevelsCompletePopupView` leaves it out for
        // that reason.
        CurrencyReward->Setup(contexts);
    }

    void PlanEntrance() override {
        KitLevelCompletePopup::PlanEntrance();
        CurrencyUiView->Hide(0, 0);
    }

    Handle<BonusCurrencyView> CurrencyReward;
    // The member shares its type's name, so the type has to be written with `::`. The same holds
    // for `HorizontalLayoutGroup` below.
    Handle<::CurrencyUiView> CurrencyUiView;
};

/// A win with its coins.
class LevelCompleteCurrencyPopupView final : public KitRewardPopup {
    void PlanEntrance() override {
        KitRewardPopup::PlanEntrance();
        // The reward comes at 1 s, its animation at 1.4 s and the continue button at 1.6 s.
        CurrencyReward->PlanReveal(_entrance, KitRewardAt);
        _entrance.Call(KitOfferAt, [this] { CurrencyReward->ShowAnimation(); });
        PlanContinueButton(KitButtonAfterRewardAt, KitButtonAfterRewardAt);
    }
};
REGISTER_SCRIPT(LevelCompleteCurrencyPopupView);

/// A win with the progress towards a skin. When that has played, its row widens to let the coins in beside it.
class LevelCompleteSkinPopupView final : public KitRewardPopup {
    // The progress fades in from 0.5 s and wobbles from 0.6 s. Its bar is asked for at 0.5 s with
    // a delay of 0.2 s, and so is due at 0.7 s.
    static constexpr float SkinAt = 0.5f, SkinWobbleAt = 0.6f, SkinWobble = 0.01f, SkinBarDelay = 0.2f;
    /// From the end of the skin's progress.
    static constexpr float OfferAt = 0.4f, ButtonAt = 0.6f;

    void Bind(Fields& fields) override {
        KitRewardPopup::Bind(fields);
        BIND(SkinProgress, HorizontalLayoutGroup);
    }

    void OnCreated() override {
        // Taken before any entrance sets the width and the spacing to zero. Read later, these
        // would be zero too, and the row would never widen again.
        _initialPreferredSize = rewardLayout()->preferredSize();
        _initialSpacing = HorizontalLayoutGroup->spacing;
    }

    void Link(Contexts& contexts, GameEntity entity) override {
        KitRewardPopup::Link(contexts, entity);
        SkinProgress->Setup(contexts);
    }

    void PlanEntrance() override {
        KitRewardPopup::PlanEntrance();
        // Folds the coins' share of the row away, which leaves the space to the skin's progress.
        rewardLayout()->preferredWidth(0);
        HorizontalLayoutGroup->spacing = 0;
        // These two get no time on this timeline. They stay hidden until `AfterSkinAnimation`
        // plans them on the next one.
        Entrance::Conceal(*CurrencyReward);
        Entrance::Conceal(*ContinueButton);
        _entrance.FadeIn(SkinAt, *SkinProgress, Entrance::Quick);
        _entrance.Wobble(SkinWobbleAt, *SkinProgress, SkinWobble);
        _entrance.Call(SkinAt, [this] {
            // How long the progress plays is not known here, so the second half starts from its
            // callback instead of at a fixed time. The guard ties that callback to the popup's
            // open scope.
            SkinProgress->Show(SkinBarDelay, Guarded(openScope(), [this] { AfterSkinAnimation(); }));
        });
    }

    void AfterSkinAnimation() {
        // Starts a new timeline, so the times below count from the end of the skin's progress. If
        // that is 2 s after opening, the row widens from 2 to 2.5 s, the offer comes at 2.4 s and
        // the button at 2.6 s.
        _entrance.Begin(openScope());
        _entrance.Play(0, Tweens::Value(this, 0.0f, _initialSpacing, Entrance::Slow,
                                        [this](float spacing) { HorizontalLayoutGroup->spacing = spacing; }));
        // Runs over the same half second as the spacing, so that the row opens in one movement.
        _entrance.Play(0, Tweens::PreferredSize(rewardLayout(), _initialPreferredSize, Entrance::Slow));
        CurrencyReward->PlanReveal(_entrance, 0);
        _entrance.Call(OfferAt, [this] { CurrencyReward->ShowAnimation(); });
        PlanContinueButton(ButtonAt, ButtonAt);
    }

    // The reward's object must carry a `LayoutElement`, because the callers use the result without
    // checking it.
    Handle<LayoutElement> rewardLayout() const { return CurrencyReward->gameObject().Get<LayoutElement>(); }

    Handle<SkinProgressView> SkinProgress;
    Handle<::HorizontalLayoutGroup> HorizontalLayoutGroup;
    Vector2 _initialPreferredSize;
    float _initialSpacing = 0;
};
REGISTER_SCRIPT(LevelCompleteSkinPopupView);

/// A win that may lead to a challenge or a stacking level. It shows all at once, and never an interstitial.
class CustomLevelCompletePopupView final : public KitLevelCompletePopup {
    static constexpr float FadeScreenSeconds = 0.3f;

    void Bind(Fields& fields) override {
        KitLevelCompletePopup::Bind(fields);
        BIND(CurrencyReward, MilestoneEndImage);
    }

    void Link(Contexts& contexts, GameEntity entity) override {
        KitLevelCompletePopup::Link(contexts, entity);
        CurrencyReward->Setup(contexts);
        // The comparison is strict: with a minimum of 5, the image still shows after five
        // completed levels and is off from the sixth.
        if (LevelService::CompletedLevels() > contexts.config.idle().MinLevelForIdleWorld())
            MilestoneEndImage->enabled(false);
    }

    // Left empty without calling the base, so nothing is hidden or delayed and the parts stand as
    // the template has them.
    void PlanEntrance() override {}

    void Continue() override {
        LevelContinuation::OfferRating(contexts());
        Console::Log("STARTING NEXT LEVEL");
        // Asked before `StartNext`, so the log names the step about to be taken.
        Console::Log("STARTING LEVEL: {}", Describe(LevelContinuation::WhatIsNext()));
        LevelContinuation::StartNext(
            contexts(), {.challengeScreen = "ChallengeFadeScreen", .stackingScreen = "", .seconds = FadeScreenSeconds});
        // Closes last, after the rating and the next level have been given this popup's contexts.
        Close();
    }

    static const char* Describe(LevelContinuation::Next next) {
        using enum LevelContinuation::Next;
        // Any value other than the two named ones counts as an ordinary level.
        return next == Challenge  ? "is in challenge interval, adding challenge entity"
               : next == Stacking ? "is in stacking interval, adding startstacklevel entity"
                                  : "not in interval";
    }

    Handle<BonusCurrencyView> CurrencyReward;
    Handle<Image> MilestoneEndImage;
};
REGISTER_SCRIPT(CustomLevelCompletePopupView);

/// The end of the last level. Its reward is only a picture: it is never set up, and so pays nothing.
class AllLevelsCompletePopupView final : public LevelEndPopup {
    void Bind(Fields& fields) override {
        LevelEndPopup::Bind(fields);
        BIND(CurrencyReward);
    }

    void PlanEntrance() override {
        LevelEndPopup::PlanEntrance();
        // `Pop` needs nothing but the element, so the reward can appear here without having been
        // set up.
        _entrance.Pop(KitRewardAt, *CurrencyReward);
        // The two times are 1.6 s and 2.1 s.
        PlanContinueButton(KitButtonAfterRewardAt, KitButtonAfterRewardAt + Entrance::Slow);
    }

    // Moves on through `StartNextLevel` like an ordinary win, even though this was the last level.
    void Continue() override { LeaveAfterInterstitial("level_all_complete", LevelService::StartNextLevel); }

    Handle<BonusCurrencyView> CurrencyReward;
};
REGISTER_SCRIPT(AllLevelsCompletePopupView);

/// A failed level, which starts again.
class LevelFailPopupView final : public LevelEndPopup {
    void Link(Contexts& contexts, GameEntity entity) override {
        LevelEndPopup::Link(contexts, entity);
        // Draws from the titles for a failure, where the kit's winning popups use those for a
        // completed level.
        SetRandomTitle(Localization::KeyLevelFailTitle);
    }

    void PlanEntrance() override {
        LevelEndPopup::PlanEntrance();
        // The two times are 1.5 s and 2 s.
        PlanContinueButton(KitButtonAt, KitButtonAt + Entrance::Slow);
    }

    // Hands over `StartCurrentLevel`, so the player gets the same level again instead of the next.
    void Continue() override { LeaveAfterInterstitial("level_fail", LevelService::StartCurrentLevel); }
};
REGISTER_SCRIPT(LevelFailPopupView);

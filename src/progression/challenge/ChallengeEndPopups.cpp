// The popups that end a challenge. Both go on to the next normal level, which counts the win that led here.
#include "app/ads/AdService.h"
#include "app/modals/ModalService.h"
#include "app/tracking/TrackingService.h"
#include "game/level/LevelService.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"
#include "progression/challenge/ChallengeRewardUiView.h"
#include "progression/challenge/Challenges.h"
#include "progression/levelend/LevelEndPopup.h"
#include "ui/text/Localization.h"

/// Shows the reward and pays it, before it lets the player go on.
class ChallengeCompletePopup final : public LevelEndPopup {
    void Bind(Fields& fields) override {
        LevelEndPopup::Bind(fields);
        BIND(challengeReward, Flare);
    }

    void Link(Contexts& contexts, GameEntity entity) override {
        LevelEndPopup::Link(contexts, entity);
        SetRandomTitle(Localization::KeyLevelCompleteTitle);
    }

    // Times are seconds from the start of the entrance: the reward shows at 0.4, the flare is full
    // at 0.9 (0.6 + 0.3), the coins are paid at 1.1 and the button comes at 1.7, after the
    // payment.
    void PlanEntrance() override {
        constexpr float RewardAt = 0.4f, FlareAt = 0.6f, FlareSeconds = 0.3f, PaidAt = 1.1f, ButtonAt = 1.7f;
        LevelEndPopup::PlanEntrance();
        challengeReward->Setup();
        _entrance.FadeIn(FlareAt, *Flare, FlareSeconds);
        // Planned outside the check for a current challenge, so the player can go on even when
        // there is no reward to show.
        PlanContinueButton(ButtonAt, ButtonAt);
        if (const GameEntity challenge = Challenges::Current(contexts().game)) {
            // This amount is for show. The payment is the call planned below, which settles the
            // debt that `ChallengeCompleteSystem` recorded; a tear-down before 1.1 seconds settles
            // it through the same `PayOwedReward`.
            challengeReward->SetReward(Challenges::Payout(challenge));
            _entrance.Play(RewardAt, challengeReward->Show());
            // Pays as the coins land.
            _entrance.Call(PaidAt, [this] {
                // The position is read when the call fires, not when it is planned, so the coins
                // start from where the reward view stands by then.
                Challenges::PayOwedReward(contexts().game, Vector2(challengeReward->transform().position()));
            });
        }
    }

    void Continue() override { LeaveAfterInterstitial("challenge_complete", StartNextLevel); }

    static void StartNextLevel() {
        // The screens are closed before the next level starts, so none of the old ones is left
        // open over it.
        ModalService::Instance().CloseAllScreens();
        LevelService::StartNextLevel();
    }

    Handle<ChallengeRewardUiView> challengeReward;
    Handle<RectTransform> Flare;
};
REGISTER_SCRIPT(ChallengeCompletePopup);

/// Offers the same challenge again, for a video. While either way out is being taken, neither button does anything.
class ChallengeFailPopup final : public LevelEndPopup {
    void Bind(Fields& fields) override {
        LevelEndPopup::Bind(fields);
        BIND(RetryButton);
    }

    void Link(Contexts& contexts, GameEntity entity) override {
        LevelEndPopup::Link(contexts, entity);
        Title->Text(contexts.app.localization().value->ChallengeFailPopupTitleMoves());
        // `Continue` leaves the flag set, so a popup linked a second time would open with two dead
        // buttons without this reset.
        _isLeaving = false;
    }

    void PlanEntrance() override {
        // Retry starts to rise at 1.5 seconds and continue at 3.4, which gives the offer a lead of
        // 1.9 seconds. Each button is enabled `Entrance::Slow` after its start.
        constexpr float RetryAt = 1.5f, ContinueAt = 3.4f;
        LevelEndPopup::PlanEntrance();
        _entrance.Rise(RetryAt, *RetryButton);
        _entrance.Enable(RetryAt + Entrance::Slow, RetryButton);
        PlanContinueButton(ContinueAt, ContinueAt + Entrance::Slow);
    }

    // Both clicks pass through `Leave`, so one flag guards the two ways out. A button wired
    // straight to its method would get round that guard.
    void AddListeners() override {
        OnClick(ContinueButton, [this] { Leave(&ChallengeFailPopup::Continue); });
        OnClick(RetryButton, [this] { Leave(&ChallengeFailPopup::Retry); });
    }

    void Leave(void (ChallengeFailPopup::*way)()) {
        // The first click swaps false for true and goes on; a second one, on either button, finds
        // true and is dropped until `stay` clears the flag.
        if (!std::exchange(_isLeaving, true))
            (this->*way)();
    }

    void Continue() override { LeaveAfterInterstitial("challenge_fail", LevelService::StartNextLevel); }

    void Retry() {
        // Opens both ways out again when the video ends without a reward, or when the ad service
        // takes its other callback. Without it the player would be stuck on the popup.
        const auto stay = [this] { _isLeaving = false; };
        AdService::Instance().ShowRewardedVideo(
            openScope(), "challenge_fail_retry", [this, stay](bool earned) { earned ? StartAgain() : stay(); }, stay);
    }

    void StartAgain() {
        LevelService::RetryChallenge();
        // The report reads the level and its metadata after `RetryChallenge` has run, so swapping
        // the two calls could change what is reported.
        TrackingService::Instance().TrackChallengeLevelRetry(LevelService::CurrentLevel(),
                                                             *contexts().game.currentLevelMetaData().Data);
        Close();
    }

    Handle<UiButtonBase> RetryButton;
    bool _isLeaving = false;
};
REGISTER_SCRIPT(ChallengeFailPopup);

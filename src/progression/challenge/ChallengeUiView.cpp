/*
 * Ties a card to its challenge's entity. `Link` subscribes to state, score and affordability,
 * wires the buttons and draws the card once; later changes arrive through the listener methods.
 * The clicks do no work here: the play buttons hand the level to the launcher above, and the
 * unlock button sets a flag on the entity that `ChallengeUnlockSystem` acts on. The subclasses at
 * the end differ only in how they word a score.
 */
#include "progression/challenge/ChallengeUiView.h"

#include "app/tracking/TrackingService.h"
#include "game/level/LevelService.h"
#include "platform/scene/ScriptFields.h"
#include "progression/challenge/ChallengeLauncher.h"
#include "progression/challenge/Challenges.h"
#include "ui/text/Localization.h"

namespace {

// Handed to the launcher as `onEarned`, so a restart is counted once the video has been watched to
// its end, not at the click.
void TrackRestart() {
    TrackingService::Instance().TrackChallengeLevelRestart(
        LevelService::CurrentLevel(), *Contexts::sharedInstance().game.currentLevelMetaData().Data);
}

} // namespace

void ChallengeUiView::Bind(Fields& fields) {
    BIND(ChallengeUi);
}

void ChallengeUiView::Link(Contexts& contexts, GameEntity entity) {
    EngineView::Link(contexts, entity);
    Listen<IChallengeStateListener, IChallengeScoreListener, IChallengeAffordableListener,
           IChallengeAffordableRemovedListener>(this);
    AddButtonListeners();
    FillLabels(entity);
    // The present values are drawn by hand here; the listeners are there for the changes that
    // follow.
    ChallengeUi->SetState(entity.challengeState().Value);
    UpdateUnlockInteractable();
    UpdateScore();
}

void ChallengeUiView::AddButtonListeners() {
    // The member `ChallengeUi` hides the type of the same name inside this class, so the type
    // needs the leading colons.
    const ::ChallengeUi& ui = *ChallengeUi;
    // The listeners belong to the scope of the link, not to the script itself, so they are bound
    // to the entity the card is linked to.
    ui.UnlockButton->AddClickListener(linkScope(), [this] { UnlockButtonClicked(); });
    ui.PlayButton->AddClickListener(linkScope(), [this] { PlayButtonClicked(); });
    ui.PlayAgainButton->AddClickListener(linkScope(), [this] { PlayAgainButtonClicked(); });
    ui.RetryButton->AddClickListener(linkScope(), [this] { RetryButtonClicked(); });
}

void ChallengeUiView::PlayButtonClicked() {
    Launcher().Play(LinkedEntity().challengeLevel().Value);
}

void ChallengeUiView::PlayAgainButtonClicked() {
    Launcher().PlayAfterVideo(LinkedEntity().challengeLevel().Value, "challenge_play_again");
}

void ChallengeUiView::RetryButtonClicked() {
    Launcher().PlayAfterVideo(LinkedEntity().challengeLevel().Value, "challenge_retry", TrackRestart);
}

void ChallengeUiView::UnlockButtonClicked() {
    // This is only a request. The system checks the state and the coins, and a sale comes back to
    // the card through `OnChallengeState`.
    LinkedEntity().isChallengeUnlock(true);
}

ChallengeLauncher& ChallengeUiView::Launcher() {
    return *gameObject().GetInParent<ChallengeLauncher>();
}

void ChallengeUiView::FillLabels(GameEntity challenge) {
    const Localization& texts = *contexts().app.localization().value;
    const ::ChallengeUi& ui = *ChallengeUi;
    // Levels count from 0 in the data and from 1 on the card, so level 0 reads "1".
    ui.ChallengeLevelLabel->Text(std::to_string(challenge.challengeLevel().Value + 1));
    ui.UnlockCostsLabel->Text(challenge.hasChallengeCosts() ? std::to_string(challenge.challengeCosts().Value) : "");
    ui.UnavailableLabel->Text(
        challenge.hasChallengeUnlockLevel()
            ? texts.ChallengeScreenButtonUnavailable(std::to_string(challenge.challengeUnlockLevel().Value))
            : "");
    // This label shows what a win would pay now, while the loop below shows the full reward: once
    // a reward of 50 has been claimed, they read 25 and 50. Both are filled at linking only; no
    // listener refreshes them.
    ui.ReplayRewardAmountLabel->Text(std::to_string(Challenges::Payout(challenge)));
    for (const Handle<UiLabel>& label : ui.RewardAmount)
        label->Text(std::to_string(challenge.challengeReward().Value));
}

void ChallengeUiView::UpdateUnlockInteractable() {
    // The flag is read from the entity, so the same method serves both its setting and its
    // removal.
    ChallengeUi->UnlockButton->UiElement().IsEnabled(LinkedEntity().isChallengeAffordable());
}

void ChallengeUiView::UpdateScore() {
    // A challenge without a type is never scored.
    const GameEntity challenge = LinkedEntity();
    // The type is tested but the score is not, so a challenge with a type must already carry a
    // score when its card is linked.
    ChallengeUi->ScoreLabel->Text(challenge.hasChallengeType() ? FormatScoreText(challenge.challengeScore().Value)
                                                               : "");
}

class ChallengeUiViewMoves final : public ChallengeUiView {
    std::string FormatScoreText(int32_t score) const override {
        return contexts().app.localization().value->ChallengeScreenCompletedScoreMoves(std::to_string(score));
    }
};
REGISTER_SCRIPT(ChallengeUiViewMoves);

class ChallengeUiViewTime final : public ChallengeUiView {
    std::string FormatScoreText(int32_t score) const override {
        // The score is in whole seconds and is shown as a clock: 75 becomes "01:15".
        return contexts().app.localization().value->ChallengeScreenCompletedScoreTime(Challenges::ClockText(score));
    }
};
REGISTER_SCRIPT(ChallengeUiViewTime);

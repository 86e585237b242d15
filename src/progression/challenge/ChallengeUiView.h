#pragma once

#include "app/views/EngineView.h"
#include "progression/challenge/ChallengeUi.h"

class ChallengeLauncher;

/// Base of the cards, each of which is linked to a challenge's entity. A `ChallengeLauncher` must stand above it.
class ChallengeUiView : public EngineView,
                        public IChallengeStateListener,
                        public IChallengeScoreListener,
                        public IChallengeAffordableListener,
                        public IChallengeAffordableRemovedListener {
public:
    void Bind(Fields& fields) override;
    void Link(Contexts& contexts, GameEntity entity) override;

    void OnChallengeState(GameEntity, ChallengeState value) override { ChallengeUi->SetState(value); }
    void OnChallengeScore(GameEntity, int) override { UpdateScore(); }
    void OnChallengeAffordable(GameEntity) override { UpdateUnlockInteractable(); }
    void OnChallengeAffordableRemoved(GameEntity) override { UpdateUnlockInteractable(); }

protected:
    virtual std::string FormatScoreText(int32_t score) const = 0;

private:
    void AddButtonListeners();
    void PlayButtonClicked();
    void PlayAgainButtonClicked();
    void RetryButtonClicked();
    void UnlockButtonClicked();
    /// The one above, which starts a single challenge at a time.
    ChallengeLauncher& Launcher();
    void FillLabels(GameEntity challenge);
    void UpdateUnlockInteractable();
    void UpdateScore();

    Handle<::ChallengeUi> ChallengeUi;
};

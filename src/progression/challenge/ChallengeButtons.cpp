// The two buttons that lead to the list of challenges.
#include "game/level/LevelService.h"
#include "platform/scene/ScriptFields.h"
#include "progression/challenge/Challenges.h"
#include "ui/widgets/AdServiceUiButtonExtension.h"

/// Gives the challenge up, and goes back to the normal level. That is no loss: it is not reported, and the ordinal
/// stays.
class ChallengeCancelButton final : public Script {
    void Bind(Fields& fields) override { BIND(Button); }
    void OnDisabled() override { Button->RemoveClickListener(this); }

    void OnEnabled() override {
        Button->AddClickListener(this, [this] { Restart(); });
    }

    void Restart() {
        GameContext& game = Contexts::sharedInstance().game;
        if (HasEnded(game))
            return;
        Challenges::MarkFailed(Challenges::Current(game));
        AdServiceUiButtonExtension::ShowInterstitial(Button, LevelService::LevelLifetime(), "challenge_give_up",
                                                     [&game] {
                                                         if (HasEnded(game))
                                                             return;
                                                         Challenges::OpenScreen(game);
                                                         LevelService::StartCurrentLevel();
                                                     });
    }

    /// Then a popup is on its way, and perhaps a reward.
    static bool HasEnded(GameContext& game) { return game.isLevelComplete() || game.isLevelFailed(); }

    Handle<UiButtonBase> Button;
};
REGISTER_SCRIPT(ChallengeCancelButton);

/// Opens the list, and wears a badge while a challenge can be bought. Our HUD has none: a challenge ends by moving on
/// a level, so one played from there would skip a level that is not won.
class OpenChallengesButton final : public Script,
                                   public IAnyChallengeAffordableListener,
                                   public IAnyChallengeAffordableRemovedListener {
    void Bind(Fields& fields) override { BIND(Button, Notification); }

    void OnCreated() override {
        _subscriptions.Listen<IAnyChallengeAffordableListener, IAnyChallengeAffordableRemovedListener>(this);
    }

    void OnEnabled() override {
        Button->AddClickListener(this, [this] { OpenChallenges(); });
        UpdateNotification();
    }

    void OpenChallenges() { Challenges::OpenScreen(Contexts::sharedInstance().game); }

    void OnDisabled() override { Button->RemoveClickListener(this); }
    void OnAnyChallengeAffordable(GameEntity) override { UpdateNotification(); }
    void OnAnyChallengeAffordableRemoved(GameEntity) override { UpdateNotification(); }

    void UpdateNotification() {
        Notification->Toggle(!Contexts::sharedInstance().game.GetGroup(GameMatcher::ChallengeAffordable).empty());
    }

    Handle<UiButtonBase> Button;
    Handle<UiAnimation> Notification;
    Subscriptions _subscriptions;
};
REGISTER_SCRIPT(OpenChallengesButton);

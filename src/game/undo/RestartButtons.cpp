/*
 * Two restart buttons that share one retry path. Both ignore clicks once the level is over;
 * otherwise Retry counts and reports the attempt and passes the restart itself to the ad service
 * as a callback. RestartButton starts the level again, while CustomRestartButton has its folds
 * taken back one by one and also runs a hint driven by game events.
 */
#include "app/ads/AdService.h"
#include "app/tracking/TrackingService.h"
#include "app/views/Subscriptions.h"
#include "game/level/LevelService.h"
#include "game/undo/Rewind.h"
#include "model/level/LevelEndResult.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"
#include "ui/widgets/UiButtonBase.h"

namespace {

bool IsLevelOver(GameContext& game) {
    return game.isLevelComplete() || game.isLevelFailed();
}

/// Counts and reports a retry, and runs `restart` after the ad, if one is due.
void Retry(GameContext& game, std::function<void()> restart) {
    // The count is raised ahead of the report below, which is given the level's metadata.
    // SaturatingAdd holds it at the type's limit, where a plain addition would overflow.
    LevelService::ChangeMetaData([](LevelMetaData& data) { data.Retries = SaturatingAdd(data.Retries, 1); });
    game.ReplaceLevelEndResult(LevelEndResult::Retry);
    TrackingService::Instance().TrackLevelRetry(LevelService::CurrentLevel(), LevelService::CompletedLevels(),
                                                game.isLevelReused(), *game.currentLevelMetaData().Data);
    // The callback may run after this function has returned, so it must not refer to locals of the
    // caller.
    AdService::Instance().ShowInterstitial(LevelService::LevelLifetime(), "level_retry", std::move(restart));
}

} // namespace

/// Starts the level afresh, for a game that cannot take its moves back.
class RestartButton final : public Script {
public:
    void Bind(Fields& fields) override { BIND(Button); }

    Handle<UiButtonBase> Button;

private:
    // Paired with the removal below, so that enabling the script again does not add a second
    // listener.
    void OnEnabled() override { Button->AddClickListener(this, &Restart); }
    void OnDisabled() override { Button->RemoveClickListener(this); }

    static void Restart() {
        if (GameContext& game = Contexts::sharedInstance().game; !IsLevelOver(game))
            Retry(game, &LevelService::StartCurrentLevel);
    }
};
REGISTER_SCRIPT(RestartButton);

/// Restarts a board by taking back all its folds. It waves at the player when no move is left.
class CustomRestartButton final : public Script,
                                  public IAnyNoMoreMovesListener,
                                  public IAnyNoMoreMovesRemovedListener,
                                  public IAnyLevelCompleteListener,
                                  public IAnyLevelTypeListener {
public:
    void Bind(Fields& fields) override { BIND(Button, _restartLabel, _restartIcon); }

    void OnAnyNoMoreMoves(GameEntity) override { ShowHint(); }
    void OnAnyNoMoreMovesRemoved(GameEntity) override { HideHint(); }
    void OnAnyLevelComplete(GameEntity) override { HideHint(); }

    void OnAnyLevelType(GameEntity, const std::string& value) override {
        Button->UiElement().IsEnabled(value != LevelType::Stack);
    }

    Handle<UiButtonBase> Button;

private:
    static constexpr float WaveDegrees = 10, BeatSeconds = 0.2f, FadeSeconds = 0.3f;

    void OnCreated() override {
        _subscriptions.Listen<IAnyNoMoreMovesListener, IAnyNoMoreMovesRemovedListener, IAnyLevelCompleteListener,
                              IAnyLevelTypeListener>(this);
        Button->AddClickListener(this, &Restart);
        // Starts from the resting look, whatever values the scene gave the label and the icon.
        HideHint();
    }

    static void Restart() {
        GameContext& game = Contexts::sharedInstance().game;
        // A complete board is refused too: UndoFoldSystem ignores requests while that flag is set,
        // so a retry would be counted and no fold taken back.
        if (game.isPlyfoldComplete() || IsLevelOver(game))
            return;
        // `game` refers to the shared context and not to a local object, so the callback can still
        // use it later.
        Retry(game, [&game] { Rewind::Start(game); });
        // Rewind::Start only files undo requests and reports nothing, so the new attempt is
        // reported here, without waiting for the callback.
        TrackingService::Instance().TrackLevelStart(LevelService::CurrentLevel(), LevelService::CompletedLevels(),
                                                    game.isLevelReused(), LevelType::Normal);
    }

    void ShowHint() {
        // A repeated event thus begins from rest and leaves no second loop running.
        HideHint();
        _fadeTween = Tweens::Fade(_restartLabel, 1, FadeSeconds);

        const TweenSequence wave = Tweens::Sequence(this);
        // Five beats of 0.2 seconds swing the icon to 10, -10, 10, -10 and 0 degrees. With 0.2 to
        // grow and 0.3 to shrink a round lasts 1.5 seconds, and it ends in the pose it began with,
        // so the loop shows no jump.
        for (const float degrees : {WaveDegrees, -WaveDegrees, WaveDegrees, -WaveDegrees, 0.0f})
            wave.Append(Tweens::LocalRotate(_restartIcon, Euler(0, 0, degrees), BeatSeconds));
        _attentionSequence = wave.Append(Tweens::Scale(_restartIcon, 1.2f, BeatSeconds))
                                 .Append(Tweens::Scale(_restartIcon, 1.0f, FadeSeconds))
                                 .Looped()
                                 .Ambient();
    }

    void HideHint() {
        // The tweens go first, or a live one could write over the values reset below.
        _attentionSequence.Kill();
        _fadeTween.Kill();
        _restartLabel->alpha(0);
        _restartIcon->localScale(Vector3(1));
        _restartIcon->localRotation({});
    }

    Handle<CanvasGroup> _restartLabel;
    Handle<Transform> _restartIcon;
    Subscriptions _subscriptions;
    Tween _attentionSequence, _fadeTween;
};
REGISTER_SCRIPT(CustomRestartButton);

// What the screen shows while a challenge is played.
#include "game/level/LevelService.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/core/Numbers.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"
#include "progression/challenge/Challenges.h"
#include "ui/hud/GameUiView.h"
#include "ui/text/Localization.h"
#include "ui/widgets/UiLabel.h"

/// The HUD that takes the place of the usual one. What concerns the folding fades away once the dish is finished.
class ChallengeGameUiView final : public GameUiView, public IAnyLevelTypeListener, public IAnyPlyfoldCompleteListener {
    void Bind(Fields& fields) override { BIND(_whileFolding); }

    void Link(Contexts& contexts, GameEntity entity) override {
        GameUiView::Link(contexts, entity);
        Listen<IAnyLevelTypeListener, IAnyPlyfoldCompleteListener>(this);
    }

    // A new level can begin while the fade of the last one still runs. Killing it first keeps it
    // from pulling the alpha back to 0 after the reset.
    void OnAnyLevelType(GameEntity, const std::string&) override {
        _fade.Kill();
        _whileFolding->alpha(1);
        _whileFolding->blocksRaycasts(true);
        UpdateVisible();
    }

    void OnAnyPlyfoldComplete(GameEntity) override {
        constexpr float FadeSeconds = 0.3f;
        // Input is cut off at once, not after the fade, so that controls which are already
        // vanishing take no more taps.
        _whileFolding->blocksRaycasts(false);
        _fade = Tweens::Fade(_whileFolding, 0, FadeSeconds);
    }

    // Depends on the level type, which is why `OnAnyLevelType` ends with `UpdateVisible`.
    bool IsVisible() const override { return GameUiView::IsVisible() && LevelService::IsPlaying(LevelType::Challenge); }

    Handle<CanvasGroup> _whileFolding;
    Tween _fade;
};
REGISTER_SCRIPT(ChallengeGameUiView);

/// The label that numbers the challenge, by its ordinal.
class CurrentChallengeView final : public Script, public IAnyCurrentLevelListener {
    void Bind(Fields& fields) override { BIND(_levelText); }
    void OnCreated() override { _subscriptions.Listen<IAnyCurrentLevelListener>(this); }
    // The value of the event is ignored: it is the index of a picture, which repeats, while the
    // label shows the ordinal.
    void OnAnyCurrentLevel(GameEntity, int) override { ShowNumber(); }

    void OnEnabled() override {
        // Before the first level there is nothing to number; the listener then fills the label
        // once a level is set.
        if (Contexts::sharedInstance().game.hasCurrentLevel())
            ShowNumber();
    }

    void ShowNumber() {
        // Ordinals start at 0 and the label at 1, so ordinal 4 reads as 5. At the largest value
        // the sum stays there instead of turning negative.
        _levelText->Text(Contexts::sharedInstance().app.localization().value->ChallengeGameUiChallengeLevel(
            std::to_string(SaturatingAdd(LevelService::ChallengeCurrentLevel(), 1))));
    }

    Handle<UiLabel> _levelText;
    Subscriptions _subscriptions;
};
REGISTER_SCRIPT(CurrentChallengeView);

/// The moves that are left. It opens by counting up to the budget.
class ChallengeMovesView final : public GameUiView, public IAnyChallengeRemainingMovesListener {
    void Bind(Fields& fields) override { BIND(RemainingMovesLabel); }

    // Shows 0 for half a second and then counts up. Until `CountUp` sets `_isSetup`, changes to
    // the moves are not shown, but none is lost, because the count reads the amount at its own
    // start.
    void Link(Contexts& contexts, GameEntity entity) override {
        constexpr float Delay = 0.5f;
        GameUiView::Link(contexts, entity);
        Listen<IAnyChallengeRemainingMovesListener>(this);
        _isSetup = false;
        SetAmount(0);
        Tweens::After(linkScope(), Delay, [this] { CountUp(); }).InRealTime();
    }

    void OnAnyChallengeRemainingMoves(GameEntity, int value) override {
        constexpr float PunchSeconds = 0.15f;
        if (!_isSetup)
            return;
        // A count that ran on would put the old budget back.
        _showSequence.Complete();
        // Ends a punch that is still running, so that the next one starts from the resting scale
        // and quick moves do not leave the label at a wrong size.
        _scaleSequence.Complete();
        _scaleSequence = PunchLabel(PunchSeconds);
        // Must follow the `Complete` calls. If a budget of 20 drops to 19 during the count,
        // completing it writes 20, and this line then puts 19 in its place.
        SetAmount(value);
    }

    // Needs the remaining moves to be set by now, as it reads them without a check. The steps run
    // one after another, 0.5 + 0.4 + 0.2 seconds, so the label is at rest about 1.6 seconds after
    // `Link`.
    void CountUp() {
        constexpr float GrowSeconds = 0.5f, CountSeconds = 0.4f, PunchSeconds = 0.2f;
        _isSetup = true;
        const auto moves = static_cast<float>(contexts().game.challengeRemainingMoves().Value);
        // Fractions are cut off, so 12.7 shows as 12 and the full budget appears only when the
        // count reaches its end.
        const auto show = [this](float value) { SetAmount(TruncateToInt(value)); };
        _showSequence = Tweens::Sequence(linkScope())
                            .Append(Tweens::Scale(RemainingMovesLabel->transform(), 1.0f, GrowSeconds))
                            .Append(Tweens::Value(this, 0.0f, moves, CountSeconds, show))
                            .Append(PunchLabel(PunchSeconds));
    }

    // The amount is negative, so the label dips by a fifth, from 1 towards 0.8, and comes back.
    // With no vibrato and no elasticity it does not swing on past its resting size.
    Tween PunchLabel(float seconds) {
        constexpr float Amount = -0.2f;
        return Tweens::PunchScale(RemainingMovesLabel->transform(), Vector3(Amount), seconds,
                                  {.vibrato = 0, .elasticity = 0});
    }

    // The single place that writes the label, used by the first zero, the count and the later
    // moves, so the three read alike.
    void SetAmount(int32_t value) {
        RemainingMovesLabel->Text(contexts().app.localization().value->ChallengeMovesMovesLeft(std::to_string(value)));
    }

    Handle<UiLabel> RemainingMovesLabel;
    bool _isSetup = false;
    Tween _showSequence, _scaleSequence;
};
REGISTER_SCRIPT(ChallengeMovesView);

/// The clock.
class ChallengeTimerView final : public GameUiView, public IAnyChallengeRemainingTimeListener {
    void Bind(Fields& fields) override { BIND(RemainingTimeLabel); }

    void Link(Contexts& contexts, GameEntity entity) override {
        GameUiView::Link(contexts, entity);
        Listen<IAnyChallengeRemainingTimeListener>(this);
    }

    // The clock's text is written here alone, as the remaining time changes; `Link` sets none
    // itself.
    void OnAnyChallengeRemainingTime(GameEntity, float value) override {
        RemainingTimeLabel->Text(Challenges::ClockText(value));
    }

    Handle<UiLabel> RemainingTimeLabel;
};
REGISTER_SCRIPT(ChallengeTimerView);

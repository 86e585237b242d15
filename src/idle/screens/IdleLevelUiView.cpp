/*
 * Shows the level and experience held in the game context and animates their changes. Link draws
 * both without celebrating. Afterwards the listeners redraw them, with a burst when the level
 * rises and a pulse at each change of experience. UpdateLevel stores the level shown in
 * _currentLevel, and OnAnyIdleLevel compares the next value with it.
 */
#include "app/views/EngineView.h"
#include "idle/IdleService.h"
#include "model/config/IIdleConfig.h"
#include "platform/canvas/Image.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"
#include "ui/audio/AudioRequests.h"
#include "ui/widgets/UiLabel.h"

/// The idle level and its bar of experience, to which the stars of a purchase fly.
class IdleLevelUiView final : public EngineView, public IAnyIdleLevelListener, public IAnyIdleExperienceListener {
    void Bind(Fields& fields) override { BIND(_level, _experience, _experienceBar, _experienceTarget, _levelUpEffect); }

    void Link(Contexts& contexts, GameEntity entity) override {
        EngineView::Link(contexts, entity);
        Listen<IAnyIdleLevelListener, IAnyIdleExperienceListener>(this);
        entity.AddTargetFlyingParticles(FlyingParticleType::Experience, PositionOf(_experienceTarget));
        // An earlier pulse may have been cut short, so the target starts at its resting size.
        _experienceTarget->localScale(Vector3(1));
        _levelUpEffect->enabled(false);
        UpdateExperience();
        UpdateLevel();
    }

    void OnAnyIdleLevel(GameEntity, int value) override {
        // Compared before UpdateLevel overwrites _currentLevel. An equal or lower level is written
        // without a celebration.
        if (value > _currentLevel)
            CelebrateLevelUp();
        UpdateLevel();
    }

    void OnAnyIdleExperience(GameEntity, int) override {
        UpdateExperience();
        PulseAsStarsArrive();
    }

    /// Stars that outlast the target fly to where it was last.
    static std::function<Vector2()> PositionOf(Handle<Transform> target) {
        // The target must exist here, since its position is read at once. Later, last holds what
        // the latest call saw, not where the target was when it went.
        return [target, last = Vector2(target->position())]() mutable {
            return target ? last = Vector2(target->position()) : last;
        };
    }

    void UpdateLevel() {
        _currentLevel = contexts().game.idleLevel().Value;
        // Counted from 0 but shown from 1. The sum is 64 bits wide, so the highest int32_t does
        // not overflow.
        _level->Text(std::to_string(int64_t{_currentLevel} + 1));
    }

    void UpdateExperience() {
        constexpr float FillSeconds = 0.2f;
        // Above 0, or the configuration would not have loaded.
        const int32_t required = IdleService::GetRequiredExperienceForLevel(contexts().game.idleLevel().Value);
        // With 130 of 100 the text reads 100/100 and the bar is full. A negative count shows as 0.
        const int32_t shown = std::clamp(contexts().game.idleExperience().Value, 0, required);
        Tweens::Fill(_experienceBar, static_cast<float>(shown) / static_cast<float>(required), FillSeconds);
        _experience->Text(fmt::format("{}/{}", shown, required));
    }

    void CelebrateLevelUp() {
        constexpr float GrownScale = 1.5f, GrowSeconds = 0.4f, FadeSeconds = 0.3f;
        CreateGameAudio(contexts().audio, contexts().config.idle().SfxLevelUp());
        // First, since its end hides the effect.
        _levelUpSequence.Kill();
        _levelUpEffect->enabled(true);
        // A finished run leaves the effect faded out and at 1.5 times its size.
        _levelUpEffect->alpha(1);
        _levelUpEffect->transform().localScale(Vector3(1));
        // Hiding hangs on the kill, so a run cut short hides the effect too.
        _levelUpSequence = Tweens::Sequence(this)
                               .Append(Tweens::Scale(_levelUpEffect->transform(), GrownScale, GrowSeconds))
                               .Append(Tweens::Fade(_levelUpEffect, 0, FadeSeconds))
                               .OnKill([this] { _levelUpEffect->enabled(false); });
    }

    void PulseAsStarsArrive() {
        constexpr int Pulses = 4;
        constexpr float FlightSeconds = 0.7f, PulseScale = 1.1f, OutSeconds = 0.15f, BackSeconds = 0.075f;
        // Each new change starts the wait again. After 0.7 seconds come four pulses of 0.225 each,
        // so it ends at 1.6 seconds with the scale back at 1.
        _scaleSequence.Kill();
        _scaleSequence = Tweens::Sequence(this).Wait(FlightSeconds);
        for (int pulse = 0; pulse < Pulses; ++pulse)
            _scaleSequence.Append(Tweens::Scale(_experienceTarget, PulseScale, OutSeconds))
                .Append(Tweens::Scale(_experienceTarget, 1, BackSeconds));
    }

    Handle<UiLabel> _level, _experience;
    Handle<Image> _experienceBar, _levelUpEffect;
    Handle<Transform> _experienceTarget;

    TweenSequence _scaleSequence;
    Tween _levelUpSequence;
    int32_t _currentLevel = 0;
};

REGISTER_SCRIPT(IdleLevelUiView);

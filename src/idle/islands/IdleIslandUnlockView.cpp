/*
 * Plays the opening of an island as one sequence: the camera comes, a sound strikes, the sign
 * swells, then bursts into confetti and hides. Link starts it for an island that is open but not
 * yet seen so, and the unlock listener for one that opens later. The seen flag, set by the burst,
 * keeps it from playing at the next Link.
 */
#include "idle/islands/IdleIslandUnlockView.h"

#include "idle/world/IdleShowcase.h"
#include "model/config/IIdleConfig.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"

REGISTER_SCRIPT(IdleIslandUnlockView);

void IdleIslandUnlockView::Link(Contexts& contexts, GameEntity entity) {
    EngineView::Link(contexts, entity);
    Listen<IIdleIslandUnlockedListener>(this);
    if (!entity.isIdleIslandUnlocked())
        return;
    if (entity.isIdleIslandUnlockSeen())
        gameObject().SetActive(false);
    else
        UnlockAnimation();
}

void IdleIslandUnlockView::UnlockAnimation() {
    gameObject().SetActive(true);
    transform().localScale(Vector3(1));
    // Killing a running sequence releases the camera through its OnKill, so this has to come
    // before the new one asks for it.
    _unlockAnimation.Kill();

    const float seconds = contexts().config.idle().IslandUnlockAnimationDuration();
    _unlockAnimation =
        Tweens::Sequence(this)
            .Call([this] { IdleShowcase::Focus(contexts(), transform().position()); })
            .Wait(IdleShowcase::ApproachSeconds)
            .Call([this] {
                IdleShowcase::Strike(contexts(), contexts().config.idle().SfxLevelUp(), ImpactFeedback::Light);
            })
            .Append(Tweens::Progress(this, seconds, [this](float t) { Swell(t); }).Eased(Ease::Linear))
            .Call([this] { Burst(); })
            .OnKill([this] { IdleShowcase::Release(contexts()); });
}

void IdleIslandUnlockView::Swell(float t) {
    const IIdleConfig& config = contexts().config.idle();
    const float width = config.IslandUnlockAnimationXZScaleCurve().Evaluate(t);
    transform().localScale({width, config.IslandUnlockAnimationYScaleCurve().Evaluate(t), width});
}

void IdleIslandUnlockView::Burst() {
    IdleShowcase::ThrowConfetti(contexts(), transform().position());
    IdleShowcase::Strike(contexts(), contexts().config.idle().SfxBuildStructure(), ImpactFeedback::Medium);
    gameObject().SetActive(false);
    // Set only here, at the end: a sequence cut short leaves the island unseen, and the next Link
    // plays it again.
    LinkedEntity().isIdleIslandUnlockSeen(true);
}

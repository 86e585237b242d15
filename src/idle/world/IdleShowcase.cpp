/*
 * Offers the steps of a showing as small calls that write components or create entities; the
 * camera itself is moved by the idle world's view, which listens for the target position.
 */
#include "idle/world/IdleShowcase.h"

#include "model/config/IIdleConfig.h"
#include "ui/audio/AudioRequests.h"
#include "ui/effects/GameContextEffectsExtension.h"

// The final `true` makes the target the view's free pose too, so on release the camera zooms out
// there.
void IdleShowcase::Focus(Contexts& contexts, Vector3 position) {
    contexts.game.ReplaceIdleCameraTargetPosition(position, contexts.config.idle().StructureZoomOnLevelUp(), true);
}

void IdleShowcase::Release(Contexts& contexts) {
    if (contexts.game.hasIdleCameraTargetPosition())
        contexts.game.RemoveIdleCameraTargetPosition();
}

void IdleShowcase::Strike(Contexts& contexts, const Resource<AudioClip>& sound, ImpactFeedback impact) {
    CreateGameAudio(contexts.audio, sound);
    contexts.app.CreateEntity().AddTapticImpactFeedback(impact);
}

void IdleShowcase::ThrowConfetti(Contexts& contexts, Vector3 position) {
    CreateEffect(contexts.game, "IdleUpgradeBuildingConfetti", position);
}

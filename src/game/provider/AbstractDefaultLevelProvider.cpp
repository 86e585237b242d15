/*
 * Runs the end of a level: cleans up the entities that belong to it, and opens the win or fail
 * popup after a delay. OnLevelComplete and OnLevelFailed only schedule; the two tweens kept here
 * act later, and both are tied to the level's lifetime. A derived provider can replace the popup
 * step and still use ScheduleLevelEnd. CleanUp and OnLevelStart drop whichever of these calls
 * still waits, so that they do not reach into the next level.
 */
#include "game/provider/AbstractDefaultLevelProvider.h"

#include "app/canvas/ViewGameContextExtension.h"
#include "app/hosting/HostedGame.h"
#include "app/time/TimeService.h"
#include "app/views/IView.h"
#include "game/level/LevelService.h"
#include "model/config/ILevelConfig.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "ui/audio/AudioRequests.h"
#include "ui/effects/GameContextEffectsExtension.h"

namespace {
constexpr float ConfettiVolume = 0.3f;
} // namespace

AbstractDefaultLevelProvider::AbstractDefaultLevelProvider(Contexts& contexts)
    : ContextsUser(contexts), _gameEntities(_game.GetGroup(GameMatcher::CleanUpWithLevel)) {}

void AbstractDefaultLevelProvider::CleanUp() {
    LevelService::EndLevel();
    DropPendingCalls();
    // The entities are only marked here. The mark is not part of what the group matches, so it
    // does not change the group that the loop walks.
    for (GameEntity entity : _gameEntities)
        entity.isDestroyed(true);
}

void AbstractDefaultLevelProvider::OnLevelStart(int32_t /*level*/) {
    // A normal start calls this after CreateLevel, so a popup or confetti that building the board
    // had scheduled would be dropped as well.
    DropPendingCalls();
    _game.ReplaceLevelStartTimestamp(TimeService::Instance().UtcNow());
}

void AbstractDefaultLevelProvider::OnLevelComplete(int32_t /*level*/) {
    PlayLevelCompleteParticles();
    OpenDefaultCompletePopup(GamePopup("LevelCompletePopup"));
}

void AbstractDefaultLevelProvider::OnLevelFailed(int32_t /*level*/) {
    OpenDefaultFailPopup(GamePopup("LevelFailPopup"));
}

GameEntity AbstractDefaultLevelProvider::CreateGameEntity() {
    GameEntity entity = _game.CreateEntity();
    // Without this mark CleanUp would not find the entity, and it would stay on into the next
    // level.
    entity.isCleanUpWithLevel(true);
    return entity;
}

void AbstractDefaultLevelProvider::PlayLevelCompleteParticles() {
    _delayedParticles.Kill();
    _delayedParticles = Tweens::After(LevelService::LevelLifetime(), _config.level().WinParticlesDelay(), [this] {
        CreateEffect(_game, "LevelCompleteParticles", {}, {}, _game.camera().Value->gameObject().Get<IView>());
        _app.CreateEntity().AddTapticImpactFeedback(ImpactFeedback::Medium);
        CreateGameAudio(_audio, _config.level().LevelCompleteConfettiSfx()).AddVolume(ConfettiVolume);
    });
}

void AbstractDefaultLevelProvider::OpenDefaultCompletePopup(const std::string& popup) {
    ScheduleLevelEnd(_game.levelCompletePopupDelay().Value, [this, popup] { Celebrate(popup); });
}

void AbstractDefaultLevelProvider::OpenDefaultFailPopup(const std::string& popup) {
    ScheduleLevelEnd(_config.level().FailAnimationDuration(), [this, popup] {
        _app.CreateEntity().AddTapticImpactFeedback(ImpactFeedback::Medium);
        CreateGameAudio(_audio, _config.level().LevelFailedSfx());
        ViewGameContextExtension::CreateGamePopup(_game, popup, /*pooled=*/true);
    });
}

void AbstractDefaultLevelProvider::ScheduleLevelEnd(float delay, Tween::Callback open) {
    // There is one slot for the level's end, so a later result replaces one that still waits, and
    // a single popup opens.
    _levelEndTween.Kill();
    _levelEndTween = Tweens::After(LevelService::LevelLifetime(), delay, std::move(open));
}

void AbstractDefaultLevelProvider::Celebrate(const std::string& popup) {
    _app.CreateEntity().AddTapticNotificationFeedback(NotificationFeedback::Success);
    CreateGameAudio(_audio, _config.level().LevelCompleteSfx());
    ViewGameContextExtension::CreateGamePopup(_game, popup, /*pooled=*/true);
}

std::string AbstractDefaultLevelProvider::GamePopup(std::string_view kind) {
    // For a game named Plyfold, the kind LevelFailPopup becomes "Plyfold LevelFailPopup".
    return fmt::format("{} {}", HostedGame::Name(), kind);
}

void AbstractDefaultLevelProvider::DropPendingCalls() {
    _delayedParticles.Kill();
    _levelEndTween.Kill();
}

#pragma once

#include "game/provider/ILevelProvider.h"
#include "model/System.h"
#include "platform/tween/Tween.h"

/// What most providers share: entities that die with their level, and a popup a moment after its end. At most one
/// popup is pending, and it never opens once the level has been cleaned up.
class AbstractDefaultLevelProvider : public virtual ILevelProvider, protected ContextsUser {
public:
    explicit AbstractDefaultLevelProvider(Contexts& contexts);

    void CleanUp() override;
    void OnLevelStart(int32_t level) override;
    void OnLevelComplete(int32_t level) override;
    void OnLevelFailed(int32_t level) override;

protected:
    /// An entity that the next `CleanUp` destroys.
    virtual GameEntity CreateGameEntity();
    virtual void PlayLevelCompleteParticles();
    virtual void OpenDefaultCompletePopup(const std::string& popup);
    virtual void OpenDefaultFailPopup(const std::string& popup);

    /// Runs `open` after `delay`, in place of any level end that is still pending.
    void ScheduleLevelEnd(float delay, Tween::Callback open);
    /// Opens `popup` with the haptic and the sound of a win.
    void Celebrate(const std::string& popup);
    /// The active game's own template of that kind: "Plyfold LevelFailPopup" for "LevelFailPopup".
    static std::string GamePopup(std::string_view kind);

private:
    void DropPendingCalls();

    Tween _levelEndTween;
    Tween _delayedParticles;
    GameGroup _gameEntities;
};

#pragma once

#include "app/views/EngineView.h"
#include "platform/tween/Tween.h"

/// The sign of a locked island, linked to that island. It bursts the first time the player sees the island open.
class IdleIslandUnlockView : public EngineView, public IIdleIslandUnlockedListener {
public:
    void Link(Contexts& contexts, GameEntity entity) override;

private:
    void OnIdleIslandUnlocked(GameEntity) override { UnlockAnimation(); }
    void OnDestroying() override { Unlink(); }

    void UnlockAnimation();
    void Swell(float t);
    void Burst();

    Tween _unlockAnimation;
};

#pragma once

#include "app/views/Subscriptions.h"
#include "platform/scene/Script.h"

/// Covers the screen from the first frame until the app is ready for the player.
class SplashScreenView final : public Script, public IAnyGameReadyListener {
private:
    void OnStart() override;
    void OnAnyGameReady(AppEntity entity) override;

    Subscriptions _subscriptions;
};

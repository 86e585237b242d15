#pragma once

#include "app/core/Singleton.h"
#include "app/logging/Logger.h"
#include "model/System.h"
#include "platform/scene/Routine.h"

/// Asks the configured address again and again, and holds the game behind a popup while it does not answer.
class ReachabilityService final : public Singleton<ReachabilityService>, public Tracked, ContextsUser {
public:
    explicit ReachabilityService(Contexts& contexts);

    /// Starts the checks afresh. Without an address there are none, since the player could never get past the popup.
    void StartCheckingReachability();
    /// One check, which changes nothing.
    void IsOnline(std::function<void(bool)> onResult);

private:
    static constexpr Logger _logger{"ReachabilityService"};

    Routine CheckForever();
    /// Each returns the seconds until the next check.
    float TestedOnline();
    float TestedOffline();
    /// Pauses the game behind the offline popup.
    void HoldTheGame();

    int _consecutiveOffline = 0;
    GameEntity _popup;
};

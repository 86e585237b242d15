// A step that start-up waits for begins while its owner initializes, and must end however it turns out: no gate has a
// time-out. An owner has one step of each kind at most. Ending one twice is harmless.
#pragma once

#include "model/Contexts.h"

/// Holds back the start of the outside services.
inline void BeginPreInitializationStep(AppContext& app, const void* owner) {
    app.CreateEntity().AddPendingPreInitialization(owner);
}

inline void EndPreInitializationStep(AppContext& app, const void* owner) {
    if (const AppEntity step = app.GetEntityWithPendingPreInitialization(owner))
        step.Destroy();
}

/// Holds back the first session and the game.
inline void BeginInitializationStep(AppContext& app, const void* owner) {
    app.CreateEntity().AddPendingInitialization(owner);
}

inline void EndInitializationStep(AppContext& app, const void* owner) {
    if (const AppEntity step = app.GetEntityWithPendingInitialization(owner))
        step.Destroy();
}

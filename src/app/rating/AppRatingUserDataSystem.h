#pragma once

#include "app/userdata/UserDataSystem.h"

/// Remembers that the player has rated the app, or declined to.
struct AppRatingUserDataSystem final : UserDataSystem<AppEntity, AppRatedComponent> {
    explicit AppRatingUserDataSystem(Contexts& contexts)
        : UserDataSystem(contexts, {.Key = "Tessaro.AppRating.IsAppRated"}) {}
};

#pragma once

#include "model/System.h"

namespace Plyfold {

/// Makes the game's camera, which stands in for the app's while the game is up.
class InitializeCameraSystem final : public System {
public:
    using System::System;

    void Initialize() override;
    void TearDown() override { ShowAppCamera(true); }

private:
    void ShowAppCamera(bool active);
};

} // namespace Plyfold

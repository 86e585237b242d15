#pragma once

#include "model/System.h"

/// Makes the camera that clears the screen until a game brings its own.
class InitAppCameraSystem final : public System {
public:
    using System::System;
    void Initialize() override;
};

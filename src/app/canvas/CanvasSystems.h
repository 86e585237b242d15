#pragma once

#include "model/System.h"

/// Makes the app's canvas and the event system, which last as long as the process.
class InitAppCanvasSystem final : public System {
public:
    using System::System;
    void Initialize() override;
};

/// Makes the canvas of the hosted games, which outlasts them.
class InitGameCanvasSystem final : public System {
public:
    using System::System;
    void Initialize() override;
};

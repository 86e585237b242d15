// Each of these loads the fold game's own assets for the general feature that follows it in `GameFeatures`.
#pragma once

#include "model/System.h"

namespace Plyfold {

/// The game's tuning and random source, its HUD and its main menu.
struct InitializeGameSystem final : System {
    using System::System;
    void Initialize() override;
};

struct InitializeCurrencyFeatureSystem final : System {
    using System::System;
    void Initialize() override;
};

/// Also opens the bottom bar.
struct InitializeLevelFeatureSystem final : System {
    using System::System;
    void Initialize() override;
};

struct InitializeLightingFeatureSystem final : System {
    using System::System;
    void Initialize() override;
};

struct InitializePhysicsFeatureSystem final : System {
    using System::System;
    void Initialize() override;
};

struct InitializeSkinFeatureSystem final : System {
    using System::System;
    void Initialize() override;
};

/// Also opens the challenges' HUD.
struct InitializeChallengeFeatureSystem final : System {
    using System::System;
    void Initialize() override;
};

} // namespace Plyfold

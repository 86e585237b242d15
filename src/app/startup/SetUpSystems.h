// The small systems that set the process up in the initialize pass.
#pragma once

#include "app/core/Singleton.h"
#include "model/System.h"

/// Loads "App Config".
class InitAppConfigSystem final : public System {
public:
    using System::System;
    void Initialize() override;
};

/// Seeds the engine's random source, and the app's and the views' streams.
class InitRandomSystem final : public System {
public:
    using System::System;
    void Initialize() override;
};

/// Hands the configured frame rate to the host.
class TargetFrameRateSystem final : public System {
public:
    using System::System;
    void Initialize() override;
};

/// The place for the platform's own dialogs, of which this one has none.
class NativeUiService final : public Singleton<NativeUiService> {};

class InitNativeUiSystem final : public System {
public:
    using System::System;
    void Initialize() override { NativeUiService::MakeInstance(); }
};

#pragma once

#include "model/System.h"

/// Sets `AppInstall` to the moment at which the app first ran, which may be now.
class AppInstallUserDataSystem final : public System {
public:
    using System::System;
    void Initialize() override;
};

/*
 * Makes the service config available to code that reads `_config`.
 */
#pragma once

#include "model/System.h"

/// Loads "Service Config".
class InitServiceConfigSystem final : public System {
public:
    using System::System;
    void Initialize() override;
};

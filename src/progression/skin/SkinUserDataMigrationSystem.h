#pragma once

#include "model/System.h"

/// Takes over what older versions saved about skins without the game's name. It stands before all that read the keys.
class SkinUserDataMigrationSystem final : public System {
public:
    using System::System;

    void Initialize() override;
};

#pragma once

#include "model/System.h"

/// Makes an entity of each skin in the catalogue.
class SkinInitializeSystem final : public System {
public:
    using System::System;

    void Initialize() override;
};

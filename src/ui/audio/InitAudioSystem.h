#pragma once

#include "model/System.h"

/// Makes the two audio sources that all ordinary sounds share.
class InitAudioSystem final : public System {
public:
    using System::System;
    void Initialize() override;
};

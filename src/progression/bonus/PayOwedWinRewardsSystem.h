#pragma once

#include "model/System.h"

/// A game torn down after a win stores the win, so the level's coins or the challenge reward that it still owes are
/// paid now, while the balance is there to take them. It must stand before the balance's own tear-down, which collects
/// them.
class PayOwedWinRewardsSystem final : public System {
public:
    using System::System;
    void TearDown() override;
};

/// A start after a kill pays the level's coins that a win saved before them still owes. It must stand after the
/// loading of the balance, which its report counts from; the level that the report names is saved with the mark.
class PayOwedLevelCoinsSystem final : public System {
public:
    using System::System;
    void Initialize() override;
};

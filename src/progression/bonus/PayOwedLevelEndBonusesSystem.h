#pragma once

#include "model/System.h"

/// A game torn down under a level-end popup stores its win at once, so the coins the popup still owes are paid now,
/// while the balance is there to take them. It must stand before the balance's own tear-down, which collects them.
class PayOwedLevelEndBonusesSystem final : public System {
public:
    using System::System;
    void TearDown() override;
};

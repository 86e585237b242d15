// A wheel reveals an ingredient that has been paid for already, with coins or a video. What is owed is saved in the
// frame of the payment, so that a wheel cut short by a crash still gives its ingredient: at the next start.
#pragma once

#include "model/Contexts.h"

namespace Plyfold {

class PaidWheels {
public:
    /// One more wheel has been paid for.
    static void Owe();

    /// A wheel has given its ingredient: saves the unlock and what is still owed together.
    static void Give(GameContext& game);

    /// Gives the ingredients still owed, once the saved unlocks have been loaded.
    static void SettleUp(GameContext& game);
};

} // namespace Plyfold

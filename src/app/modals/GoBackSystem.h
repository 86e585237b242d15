#pragma once

#include "model/System.h"

/// On the back key, runs the last of the `GoBackActions` whose owner still lives: the newest of the front-most layer.
class GoBackSystem final : public System {
public:
    using System::System;

    void Initialize() override { _app.SetGoBackActions({}); }
    void Execute() override;

private:
    /// A frame can have several passes, and a press must count once.
    int64_t _answeredFrame = -1;
};

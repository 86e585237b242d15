#pragma once

#include "model/Feature.h"
#include "model/System.h"

/// Keeps `ChestReady`, for a game whose chests come at an interval of levels, without keys.
struct ChestsFeature final : Feature {
    explicit ChestsFeature(Contexts& contexts);
};

/// An aid to development, in no feature: the Y key opens "ChestsPopup".
class OpenChestPopupSystem final : public System {
public:
    using System::System;
    void Execute() override;
};

#pragma once

#include "model/Feature.h"

/// The challenge levels: one entity for each, what is saved of them, and their start and end. It needs the
/// `ChallengeConfig`, and stands after the level flow, which counts the challenges.
class ChallengeFeature final : public Feature {
public:
    explicit ChallengeFeature(Contexts& contexts);
};

// A game with music adds these to its own systems, so that they run before the Audio events.
#pragma once

#include "model/System.h"

/// Raises each `BeatCounter`'s flag, on a new entity, when its beat is due.
class BeatCounterSystem final : public System {
public:
    using System::System;
    void Execute() override;

private:
    AudioGroup _counters = _audio.GetGroup(AudioMatcher::BeatCounter);
};

/// Raises `BeatPattern`, on a new entity, for each `PatternCounter` whose beat is due.
class PatternCounterSystem final : public System {
public:
    using System::System;
    void Execute() override;

private:
    AudioGroup _counters = _audio.GetGroup(AudioMatcher::PatternCounter);
};

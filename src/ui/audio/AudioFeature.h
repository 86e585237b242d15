#pragma once

#include "model/Feature.h"

/// Plays the frame's sound requests and the music, and keeps the saved sound switch.
class AudioFeature final : public Feature {
public:
    explicit AudioFeature(Contexts& contexts);
};

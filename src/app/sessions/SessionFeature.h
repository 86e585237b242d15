#pragma once

#include "model/Feature.h"

/// Marks, counts and times the sessions. One runs from the start of the services, or from a resume, to the next pause;
/// the pause that an ad causes does not count.
class SessionFeature final : public Feature {
public:
    explicit SessionFeature(Contexts& contexts);
};

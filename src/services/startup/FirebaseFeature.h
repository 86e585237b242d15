#pragma once

#include "model/Feature.h"

/// Brings the backend up for whoever asks with an `InitializeFirebase`, and starts all that stands on it: remote
/// configuration, analytics, crash reports, links and push messages.
class FirebaseFeature final : public Feature {
public:
    explicit FirebaseFeature(Contexts& contexts);
};

#pragma once

#include "platform/resources/Resources.h"

#include <string>

class Fields;
struct VideoClip;

/// Another app that this one promotes.
struct XpromoEntry {
    std::string Name;
    /// Its ids in the two stores.
    std::string AppStoreAppId, GooglePlayAppId;
    /// The attribution service's tokens for a click that leads to either store.
    std::string AndroidTracker, iOSTracker;
    Resource<::VideoClip> VideoClip;
    /// It is not shown to players in the GDPR region.
    bool NonEuOnly = false;

    void Bind(Fields& fields);
};

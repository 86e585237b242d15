#pragma once

#include "platform/core/Global.h"
#include "platform/vendors/NetworkClass.h"

/// How the local clients behave. The members of `services.json` in the data folder set the fields of the same names;
/// a test may write them directly.
struct ServiceBehaviour {
    /// Ads fail to load.
    bool noFill = false;
    /// Loaded ads fail to show.
    bool displayFails = false;
    /// Dollars an impression.
    double revenue = 0.01;
    bool notificationsAllowed = true;
    /// In the file 0, 1 or 2, or "offline", "data" or "wifi".
    NetworkClass networkClass = NetworkClass::LocalArea;
    /// The backend's dependency check succeeds.
    bool backendAvailable = true;

    static ServiceBehaviour& Instance() { return Global<ServiceBehaviour>(); }

    /// Reads the file again when it has changed. What cannot be understood is warned about and keeps its default.
    static void Refresh();
};

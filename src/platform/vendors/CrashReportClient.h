#pragma once

#include "platform/core/Global.h"
#include "platform/core/Lifetime.h"

/// While switched on, writes each uncaught error with its time to `crashes.log` in the data folder.
class CrashReportClient {
public:
    static CrashReportClient& Instance() { return Global<CrashReportClient>(); }

    void SetCollectionEnabled(bool enabled);

private:
    Scope _collecting;
};

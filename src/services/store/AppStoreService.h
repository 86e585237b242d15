#pragma once

#include "app/core/Singleton.h"
#include "model/System.h"
#include "platform/vendors/StorePage.h"

/// The way to the device's store.
class AppStoreService final : public Singleton<AppStoreService> {
public:
    /// Opens that app's page.
    void OpenPlayStore(std::string_view appId) const { StorePage::Open(appId); }
};

/// Makes the `AppStoreService`.
class InitAppStoreSystem final : public System {
public:
    using System::System;
    void Initialize() override { AppStoreService::MakeInstance(); }
};

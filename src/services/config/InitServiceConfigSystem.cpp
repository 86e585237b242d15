/*
 * Stores the loaded service config first, because the store page's URL pattern is then read from
 * it.
 */
#include "services/config/InitServiceConfigSystem.h"

#include "model/config/AssetServiceConfig.h"
#include "platform/vendors/StorePage.h"

void InitServiceConfigSystem::Initialize() {
    _config.SetServiceConfig(AssetServiceConfig::Load("Service Config"));
    StorePage::SetUrlPattern(_config.service().StoreUrlPattern());
}

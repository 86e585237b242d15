#include "app/startup/SetUpSystems.h"

#include "app/random/RandomService.h"
#include "model/config/AssetAppConfig.h"
#include "platform/core/EngineRandom.h"
#include "platform/host/Application.h"

void InitAppConfigSystem::Initialize() {
    _config.SetAppConfig(AssetAppConfig::Load("App Config"));
}

void InitRandomSystem::Initialize() {
    // The host has seeded the engine's source: by chance in a window, and repeatably under the driver.
    RandomService master(static_cast<int32_t>(EngineRandom::Bits()));
    EngineRandom::Seed(master.Int());
    RandomService::App(std::make_unique<RandomService>(master.Int()));
    RandomService::View(std::make_unique<RandomService>(master.Int()));
}

void TargetFrameRateSystem::Initialize() {
    Application::Instance().targetFrameRate = _config.app().TargetFrameRate();
}

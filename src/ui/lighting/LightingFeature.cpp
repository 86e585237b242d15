/*
 * Rebuilds the scene's lighting from the configuration each time that component is set. Execute
 * takes away the old light, creates another if the configuration wants one, and then writes the
 * ambient colour and fog.
 */
#include "ui/lighting/LightingFeature.h"

#include "app/hosting/HostedGame.h"
#include "model/System.h"
#include "model/config/ILightingConfig.h"

namespace {

class ApplyLightingConfigSystem final : public ConfigReactiveSystem {
public:
    explicit ApplyLightingConfigSystem(Contexts& contexts) : ReactiveSystem(contexts, ConfigMatcher::LightingConfig) {}

private:
    void Execute(const ConfigEntities&) override {
        const ILightingConfig& lighting = _config.lighting();
        // Done even when no new light is wanted, so that a configuration without one clears the
        // light of the configuration before.
        RemoveLight();
        if (lighting.UseDirectionalLight())
            CreateLight();
        // The settings are assigned as a whole, so a field not named here goes back to its
        // default.
        RenderSettings::Active() = {.ambientLight = lighting.AmbientColor(),
                                    .fog = lighting.Fog(),
                                    .fogColor = lighting.FogColor(),
                                    .fogMode = lighting.FogMode(),
                                    .fogDensity = lighting.Density(),
                                    .fogStartDistance = lighting.FogStart(),
                                    .fogEndDistance = lighting.FogEnd()};
    }

    void RemoveLight() {
        if (GameEntity light = _game.directionalLightEntity()) {
            // The entity is only marked for destruction here. Its light flag is dropped at once,
            // so that the new light is the one that bears it.
            light.isDestroyed(true);
            light.isDirectionalLight(false);
        }
    }

    void CreateLight() {
        GameEntity light = _game.CreateEntity();
        light.isDirectionalLight(true);
        light.AddAsset(HostedGame::Name() + " Directional Light");
    }
};

} // namespace

LightingFeature::LightingFeature(Contexts& contexts) {
    Add<ApplyLightingConfigSystem>(contexts);
}

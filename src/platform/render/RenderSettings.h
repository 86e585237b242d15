#pragma once

#include "platform/math/Color.h"
#include "platform/resources/Fields.h"
#include "platform/scene/Script.h"

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
BINDABLE_ENUM(FogMode, Linear, Exponential, ExponentialSquared);

/// The air of a scene: the light that comes from everywhere, and the fog.
struct RenderSettings {
    /// What a white surface in the shade looks like.
    Color ambientLight{0.74f, 0.76f, 0.84f};
    bool fog = false;
    Color fogColor = Color::White;
    FogMode fogMode = FogMode::Linear;
    float fogDensity = 0.01f;
    float fogStartDistance = 0;
    float fogEndDistance = 300;

    /// The settings in force: those of the newest running `SceneRenderSettings`, or else the first scene's.
    static RenderSettings& Active();

    void Bind(Fields& fields);

    bool operator==(const RenderSettings&) const = default;
};

/// Gives the scene that holds it settings of its own, for as long as it runs.
class SceneRenderSettings : public Script {
public:
    RenderSettings settings;

    void Bind(Fields& fields) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

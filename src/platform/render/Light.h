#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Script.h"

/// A directional light that shines along its object's +z. The newest running one lights the screen; one inside a
/// camera's rig lights only that rig. Without any, a light over the camera's shoulder stands in, and casts no shadows.
class Light : public Script {
public:
    /// A slightly warm white. A light's colour is what a white surface that faces it looks like.
    static constexpr Color Sunlight{1.02f, 1.01f, 0.99f};

    Color color() const { return _color; }
    float intensity() const { return _intensity; }
    /// How much of this light a shadow takes away; 0 for no shadows.
    float shadowStrength() const { return _shadowStrength; }

    void Bind(Fields& fields) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Color _color = Sunlight;
    float _intensity = 1;
    float _shadowStrength = 0.85f;
};

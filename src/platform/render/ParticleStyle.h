#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector.h"

#include <vector>

class Fields;

enum class ParticleShape {
    /// Solids that tumble and shrink away.
    Crumb,
    Confetti,
    /// Flat shapes that face the camera and fade.
    Sparkle,
    Puff,
    Dot
};

/// What a `ParticleSystem` throws out. Of two numbers, each particle draws one between them.
struct ParticleStyle {
    ParticleShape shape = ParticleShape::Dot;
    /// Each particle draws one.
    std::vector<Color> colors{Color::White};
    Vector2 lifetime{0.6f, 1};
    Vector2 size{0.1f, 0.2f};
    /// The share of its size that a particle has at its end.
    float endSize = 1;
    Vector2 speed{1, 3};
    /// Degrees a second.
    Vector2 spin{90, 360};

    /// The least and the most that a direction is off +z, in degrees: "0 180" is a ball and "90 90" a ring.
    Vector2 spread{0, 180};
    /// How far along its direction a particle starts.
    float radius = 0;
    /// The size of the box in which particles start.
    Vector3 box;

    /// Along the world's axes.
    Vector3 gravity;
    /// How quickly the air slows a particle, a second.
    float drag = 0;
    /// Whether the particles that are out move with the object. Gravity is then along its axes. Needed in a rig.
    bool local = false;

    /// Playing waits for `delay`, throws out `burst` particles, then `rate` a second for `duration`.
    float delay = 0;
    int32_t burst = 0;
    float rate = 0;
    float duration = 1;
    bool looping = false;
    bool playOnEnable = true;
    int32_t maxParticles = 500;

    void Bind(Fields& fields);
};

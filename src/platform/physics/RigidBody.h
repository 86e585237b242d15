#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Script.h"

/// Lets its object fall, tumble and collide, in the shape of the first collider on it. Without a running collider it
/// stays where it is; with a trigger it falls through everything.
class RigidBody final : public Script {
public:
    /// A kinematic body is moved only by its transform, and ignores impulses.
    bool isKinematic() const { return _isKinematic; }
    void isKinematic(bool value);
    float mass() const { return _mass; }
    void mass(float value);

    /// An impulse away from a point `upwardsModifier` below `origin`. It has its full `strength` at `origin` and fades
    /// to nothing at `radius`.
    void AddExplosionImpulse(float strength, Vector3 origin, float radius, float upwardsModifier = 0);
    /// A twist about a world axis, which is the direction of `torque`.
    void AddTorqueImpulse(Vector3 torque);

    void Bind(Fields& fields) override;

private:
    friend class Simulation;

    struct Motion {
        Vector3 velocity, angularVelocity;
        /// Not applied yet.
        Vector3 impulse, torqueImpulse;
    };

    void OnEnabled() override;
    void OnDisabled() override;

    bool _isKinematic = false;
    float _mass = 1;
    Motion _motion;
};

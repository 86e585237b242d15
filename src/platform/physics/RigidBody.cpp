/*
 * Holds a body's mass, kind and motion for the simulation. Impulses only add up here until the
 * next `Advance` takes them, and the velocities are written back after the step.
 */
#include "platform/physics/RigidBody.h"

#include "platform/core/Error.h"
#include "platform/math/Scalar.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Running.h"
#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(RigidBody);

void RigidBody::isKinematic(bool value) {
    // Setting the value it already has must not stop a moving body.
    if (std::exchange(_isKinematic, value) != value)
        _motion = {};
}

void RigidBody::mass(float value) {
    Require(value > 0, "A body's mass must be above 0, not {}.", value);
    _mass = value;
}

void RigidBody::AddExplosionImpulse(float strength, Vector3 origin, float radius, float upwardsModifier) {
    const Handle<Collider> collider = gameObject().Get<Collider>();
    const Vector3 center = collider ? collider->center() : transform().position();
    // At distance 1 with a radius of 4 the share is 0.75. `upwardsModifier` turns the push but
    // does not change this distance.
    const float share = 1 - InverseLerp(0, radius, glm::distance(center, origin));
    _motion.impulse += Normalized(center - origin + Axis::Up * upwardsModifier) * strength * share;
}

void RigidBody::AddTorqueImpulse(Vector3 torque) {
    _motion.torqueImpulse += torque;
}

void RigidBody::Bind(Fields& fields) {
    BIND(_isKinematic, _mass);
    // Written this way round, the test also catches NaN.
    if (!(_mass > 0))
        fields.record().Fail("the mass must be above 0");
}

void RigidBody::OnEnabled() {
    Running<RigidBody>::Join(*this);
}

void RigidBody::OnDisabled() {
    Running<RigidBody>::Leave(*this);
    // A body that is enabled again starts from rest.
    _motion = {};
}

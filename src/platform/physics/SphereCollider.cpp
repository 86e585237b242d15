/*
 * Tests rays against a ball in the object's own space, and uses one world radius for both the
 * bounds and the solid, so these two agree under an uneven scale.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/physics/Bullet.h"
#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(SphereCollider);

Bounds SphereCollider::bounds() const {
    return Bounds::Around(center(), Vector3(2 * RadiusAt(transform().worldScale())));
}

void SphereCollider::Bind(Fields& fields) {
    Collider::Bind(fields);
    BIND(_radius, _center);
}

float SphereCollider::RadiusAt(Vector3 scale) const {
    // The largest axis decides: radius 0.5 at scale (1, -3, 2) gives 1.5.
    return _radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

std::optional<float> SphereCollider::RaycastLocal(Vector3 origin, Vector3 direction) const {
    const float speedSquared = glm::dot(direction, direction);
    // Where the ray passes closest to the centre, as a multiple of `direction`, which must not be
    // zero.
    const float nearest = glm::dot(_center - origin, direction) / speedSquared;
    const Vector3 miss = origin + direction * nearest - _center;
    const float depthSquared = _radius * _radius - glm::dot(miss, miss);
    if (depthSquared < 0)
        return std::nullopt;
    // From z = -2 along (0, 0, 2) with radius 0.5, `nearest` is 1 and the entry 1 - 0.25 = 0.75,
    // which is z = -0.5.
    const float enter = nearest - std::sqrt(depthSquared / speedSquared);
    return enter >= 0 ? std::optional(enter) : std::nullopt;
}

std::shared_ptr<btConvexShape> SphereCollider::MakeSolid(Vector3 scale) const {
    return std::shared_ptr<btSphereShape>(new btSphereShape(std::max(RadiusAt(scale), SolidMargin)));
}

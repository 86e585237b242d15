/*
 * Does what all collider shapes share: it takes world rays into the object's space for the
 * subclass, caches the solid the subclass makes, and keeps the collider in both running lists
 * while it is enabled.
 */
#include "platform/physics/Collider.h"

#include "platform/resources/Fields.h"
#include "platform/scene/Running.h"

Bounds Collider::bounds() const {
    return localBounds().Transformed(transform().localToWorld());
}

std::optional<float> Collider::Raycast(const Ray& ray) const {
    const Matrix4 toWorld = transform().localToWorld();
    if (glm::determinant(toWorld) == 0)
        return std::nullopt;
    // The direction is not normalised, so a hit is the same multiple in both spaces. At scale 2, a
    // direction of length 1 becomes 0.5 long.
    const Matrix4 toLocal = glm::inverse(toWorld);
    return RaycastLocal(toLocal * Vector4(ray.origin, 1), toLocal * Vector4(ray.direction, 0));
}

const std::shared_ptr<btConvexShape>& Collider::solid() {
    // Turning an object changes the last digits of its scale in the world.
    constexpr float ScaleNoise = 1e-4f;
    const Vector3 scale = transform().worldScale();
    // A new solid makes the simulation replace its proxy, so an exact comparison could do that
    // over and over while an object turns.
    if (!_solid || glm::distance(scale, _solidScale) > ScaleNoise) {
        _solid = MakeSolid(scale);
        _solidScale = scale;
    }
    return _solid;
}

void Collider::Bind(Fields& fields) {
    BIND(_isTrigger);
}

void Collider::OnEnabled() {
    Running<Collider>::Join(*this);
    Running<PickableShape>::Join(*this);
}

void Collider::OnDisabled() {
    Running<Collider>::Leave(*this);
    Running<PickableShape>::Leave(*this);
}

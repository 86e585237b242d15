#pragma once

#include "platform/physics/Collider.h"

/// A ball; a template gives its `center` and `radius`. Scale its object evenly.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vector3 center = {}) : _radius(radius), _center(center) {}

    Bounds bounds() const override;
    void Bind(Fields& fields) override;

private:
    float RadiusAt(Vector3 scale) const;
    Bounds localBounds() const override { return Bounds::Around(_center, Vector3(2 * _radius)); }
    std::optional<float> RaycastLocal(Vector3 origin, Vector3 direction) const override;
    std::shared_ptr<btConvexShape> MakeSolid(Vector3 scale) const override;

    float _radius;
    Vector3 _center;
};

#pragma once

#include "platform/physics/Collider.h"

/// A box along its object's axes; a template gives its `center` and `size`. Without them it fits the mesh that its
/// object has when the collider is created, or else is the unit cube.
class BoxCollider final : public Collider {
public:
    /// In the object's own space.
    Bounds localBounds() const override { return _box.value_or(Bounds::Around({}, Vector3(1))); }
    void localBounds(Bounds value);

    void Bind(Fields& fields) override;

private:
    void OnCreated() override;
    std::optional<float> RaycastLocal(Vector3 origin, Vector3 direction) const override;
    std::shared_ptr<btConvexShape> MakeSolid(Vector3 scale) const override;

    std::optional<Bounds> _box;
};

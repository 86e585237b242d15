#pragma once

#include "platform/mesh/Mesh.h"
#include "platform/physics/Collider.h"
#include "platform/resources/Resources.h"

/// The convex wrapping of a mesh; rays meet the mesh itself. Without a `mesh` it takes its object's when it is created.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(Resource<Mesh> mesh = nullptr) : _mesh(std::move(mesh)) {}

    void Bind(Fields& fields) override;

private:
    void OnCreated() override;
    Bounds localBounds() const override { return _mesh ? _mesh->bounds : Bounds(); }
    std::optional<float> RaycastLocal(Vector3 origin, Vector3 direction) const override;
    std::shared_ptr<btConvexShape> MakeSolid(Vector3 scale) const override;

    Resource<Mesh> _mesh;
};

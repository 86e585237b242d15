#pragma once

#include "platform/mesh/Mesh.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Script.h"

/// Holds the mesh that the `MeshRenderer` on the same object draws.
class MeshFilter : public Script {
public:
    const Resource<Mesh>& mesh() const { return _mesh; }
    void mesh(Resource<Mesh> value) { _mesh = std::move(value); }

    void Bind(Fields& fields) override;

private:
    Resource<Mesh> _mesh;
};

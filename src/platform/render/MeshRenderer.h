#pragma once

#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"

/// Draws the mesh of its object's `MeshFilter`. Submesh i gets material i, or the last when there are fewer, or a plain
/// lit one when there is none.
class MeshRenderer : public Renderer {
public:
    /// The first material; null when there is none.
    Resource<Material> material() const { return _materials.empty() ? nullptr : _materials.front(); }
    void material(Resource<Material> value);
    const std::vector<Resource<Material>>& materials() const { return _materials; }
    void materials(std::vector<Resource<Material>> value) { _materials = std::move(value); }

    /// The block holds for the first material; the others, such as a cut face, keep their own look.
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = _block; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }

    bool castShadows() const { return _castShadows; }
    void castShadows(bool value) { _castShadows = value; }

    /// The box round the mesh in the world, always current; a point without a mesh.
    Bounds bounds() const;

    void Submit(ViewBuilder& view) override;
    /// Also binds `color` and `texture`, which go into the property block.
    void Bind(Fields& fields) override;

private:
    Resource<Mesh> mesh() const;
    Material MaterialOf(size_t submesh) const;

    std::vector<Resource<Material>> _materials;
    MaterialPropertyBlock _block;
    bool _castShadows = true;
    mutable Handle<MeshFilter> _filter;
};

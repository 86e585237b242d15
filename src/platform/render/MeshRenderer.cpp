/*
 * Hands each submesh of the neighbouring filter's mesh to the view, with a material put together
 * for that call. Submit and bounds both ask mesh(), which looks the filter up when it holds none
 * and keeps the handle. MaterialOf works on a copy, so the property block never alters the shared
 * material.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/ViewBuilder.h"
#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(MeshRenderer);

void MeshRenderer::material(Resource<Material> value) {
    if (_materials.empty())
        _materials.emplace_back();
    _materials.front() = std::move(value);
}

Bounds MeshRenderer::bounds() const {
    const Resource<Mesh> shown = mesh();
    return (shown ? shown->bounds : Bounds()).Transformed(transform().localToWorld());
}

void MeshRenderer::Submit(ViewBuilder& view) {
    const Resource<Mesh> shown = mesh();
    if (!shown)
        return;
    const Matrix4 place = view.Place(transform());
    for (size_t i = 0; i < shown->submeshes.size(); ++i)
        view.AddMesh(shown, shown->submeshes[i], MaterialOf(i), place, _castShadows, sortingOrder());
}

void MeshRenderer::Bind(Fields& fields) {
    Renderer::Bind(fields);
    BIND(_materials, _castShadows);
    if (Color color; fields("color", color))
        _block.SetColor("_BaseColor", color);
    if (Resource<Texture> texture; fields("texture", texture))
        _block.SetTexture("_BaseMap", texture);
}

Resource<Mesh> MeshRenderer::mesh() const {
    if (!_filter)
        _filter = gameObject().Get<MeshFilter>();
    return _filter ? _filter->mesh() : nullptr;
}

Material MeshRenderer::MaterialOf(size_t submesh) const {
    // With two materials, submeshes 0, 1 and 2 get indices 0, 1 and 1. With one material they all
    // get index 0, so the block reaches them all; with none, the block is laid over a default
    // material.
    const size_t index = _materials.empty() ? 0 : std::min(submesh, _materials.size() - 1);
    Material material = index < _materials.size() && _materials[index] ? *_materials[index] : Material();
    if (index == 0) {
        material.color = _block.color().value_or(material.color);
        if (_block.texture())
            material.texture = _block.texture();
    }
    return material;
}

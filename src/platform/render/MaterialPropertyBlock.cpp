/*
 * Checks the property name and then stores the texture or colour, which MeshRenderer later lays
 * over its first material when it draws.
 */
#include "platform/render/MaterialPropertyBlock.h"

#include "platform/core/Error.h"

void MaterialPropertyBlock::SetTexture(std::string_view name, Resource<Texture> texture) {
    Require(name == "_BaseMap", "Materials have no texture named \"{}\"", name);
    _texture = std::move(texture);
}

void MaterialPropertyBlock::SetColor(std::string_view name, Color color) {
    Require(name == "_BaseColor" || name == "_Color", "Materials have no colour named \"{}\"", name);
    _color = color;
}

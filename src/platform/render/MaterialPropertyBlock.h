#pragma once

#include "platform/render/Texture.h"

/// What one renderer shows differently from its materials. An unknown property name is an error.
class MaterialPropertyBlock {
public:
    /// "_BaseMap" takes the place of the material's texture; null gives that back.
    void SetTexture(std::string_view name, Resource<Texture> texture);
    /// "_BaseColor" and "_Color" both mean the colour that takes the place of the material's.
    void SetColor(std::string_view name, Color color);

    const Resource<Texture>& texture() const { return _texture; }
    const std::optional<Color>& color() const { return _color; }

private:
    Resource<Texture> _texture;
    std::optional<Color> _color;
};

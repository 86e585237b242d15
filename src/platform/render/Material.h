#pragma once

#include "platform/render/Texture.h"

class Fields;

enum class Shading {
    /// Key light, ambient, shadows, a highlight and a rim.
    Lit,
    /// Light and shadows only: the cheap one, for a table or a lawn that fills the screen.
    Ground,
    /// Just the colours.
    Unlit,
    /// A level sea with moving ripples and glints, which takes shadows.
    Water
};

/// How a surface looks: assets/materials/<name>.json, named "Materials/<name>". See docs/rendering.md.
struct Material {
    Shading shading = Shading::Lit;
    /// Multiplies the vertex colours and the texture.
    Color color = Color::White;
    Resource<Texture> texture;
    /// How often the texture, or the ripples, repeat.
    Vector2 tiling{1};
    /// From 0, matte, to 1, glazed.
    float gloss = 0.3f;
    /// Blended over what is behind it, by its alpha. It then casts no shadow.
    bool transparent = false;
    /// Whether the vertex colours count. Without them a model is a plain silhouette.
    bool vertexColors = true;
    /// The colour of water's ripples.
    Color rippleColor = Color::White;

    static Resource<Material> Load(std::string_view name);
    void Bind(Fields& fields);

    bool operator==(const Material&) const = default;
};

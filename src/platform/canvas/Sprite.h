#pragma once

#include "platform/canvas/Placement.h"

class Texture;

/// A picture for an `Image`: assets/sprites/<name>.svg, baked into an atlas, or else the whole texture of that name.
struct Sprite {
    std::string name;
    Resource<Texture> texture;
    Rect uv{0, 0, 1, 1};
    /// In canvas units.
    Vector2 size;
    /// The edges that keep their width when the sprite is stretched.
    Padding border;

    static Resource<Sprite> Load(std::string_view name);
};

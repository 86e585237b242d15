#pragma once

#include "Recipe.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/Picture.h"

namespace models {

/// What a model's recipe makes.
struct Model {
    Mesh mesh;
    /// The model's own texture, when its recipe has a `paint` block.
    std::optional<Picture> texture;

    /// The place in such a texture that is left white, for the shapes that have a colour of their own.
    static inline const Vector2 PlainUv{0.008f};

    static Model Build(const Recipe& recipe);
};

} // namespace models

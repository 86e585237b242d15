#pragma once

#include "platform/core/Handle.h"

#include <memory>
#include <vector>

class MeshFilter;
class SceneObject;
struct Mesh;

namespace Plyfold {

/// One piece on the tower.
struct TowerIngredient {
    Handle<SceneObject> Ingredient;
    /// The piece whole, after one bite and after two.
    std::vector<std::shared_ptr<const Mesh>> Meshes;
    /// What shows one of `Meshes`.
    Handle<::MeshFilter> MeshFilter;
};

} // namespace Plyfold

#pragma once

#include "model/skin/SkinData.h"
#include "model/skin/SkinType.h"

#include <string>
#include <vector>

struct Material;
class Texture;
struct Mesh;

namespace Plyfold {

/// An ingredient, or the bread.
struct IngredientSkinData : SkinData {
    std::string Type() const override { return SkinType::Ingredients; }

    /// Its number in a stack. The numbers run from 0 without gaps, and ingredients unlock in their order.
    int32_t SkinId = 0;
    Resource<::Texture> Texture;
    bool IsStackingModeIngredient = false;
    /// Of the face that the slicer cuts.
    Resource<Material> InnerMaterial;

    /// Whole, after one bite and after two. They are read at their first use: there are three an ingredient, and the
    /// menu that a start brings up shows none.
    const std::vector<Resource<Mesh>>& Meshes() const;

    void Bind(Fields& fields);

private:
    /// Each names a mesh that is there.
    std::vector<std::string> _meshNames;
    mutable std::vector<Resource<Mesh>> _meshes;
};

} // namespace Plyfold

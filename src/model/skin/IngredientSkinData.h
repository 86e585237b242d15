#pragma once

#include "model/skin/SkinData.h"
#include "model/skin/SkinType.h"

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
    /// Whole, after one bite and after two.
    std::vector<Resource<Mesh>> Meshes;
    bool IsStackingModeIngredient = false;
    /// Of the face that the slicer cuts.
    Resource<Material> InnerMaterial;

    void Bind(Fields& fields);
};

} // namespace Plyfold

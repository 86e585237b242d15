#pragma once

#include "model/skin/IngredientSkinData.h"
#include "platform/render/MeshRenderer.h"

namespace Plyfold {

/// Draws every ingredient, swaying to and fro, into one texture of which each cell of the skin screen shows a square.
/// Locked ones are silhouettes. Template "IngredientGridRender".
class AllIngredientRenderView final : public Script {
public:
    using Ingredients = std::vector<std::shared_ptr<IngredientSkinData>>;

    /// Rows go upwards from the texture's bottom left corner.
    static constexpr int32_t Columns = 9;

    /// Call it once, with the ingredients in the order of their numbers.
    void Setup(Ingredients ingredientData, int32_t maxUnlockedId);
    void UpdateMaxUnlocked(int32_t maxUnlockedId);

    void Bind(Fields& fields) override;

private:
    void OnFrame() override;
    void Sway();

    Resource<Material> _lockedMaterial, _unlockedMaterial;
    std::vector<Handle<MeshRenderer>> _ingredients;
    Ingredients _ingredientData;
    /// How much of a whole sway has passed, from 0 up to 1.
    float _swayed = 0;
};

} // namespace Plyfold

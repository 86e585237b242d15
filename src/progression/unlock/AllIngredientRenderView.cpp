#include "progression/unlock/AllIngredientRenderView.h"

#include "platform/core/Time.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(Plyfold::AllIngredientRenderView);

namespace Plyfold {

void AllIngredientRenderView::Setup(Ingredients ingredientData, int32_t maxUnlockedId) {
    constexpr int GridLayer = 30;
    // They turn in a wave, so that they are never all seen edge on.
    constexpr float LagDegrees = 14;
    const Vector3 slice{0.95f, 0.95f, 0.2f};
    _ingredientData = std::move(ingredientData);
    for (int32_t k = 0; k < std::ssize(_ingredientData); ++k) {
        SceneObject& object = SceneObject::Create("Ingredient", &transform());
        object.layer(GridLayer);
        object.transform().localScale(slice);
        object.transform().localPosition(Vector3(k % Columns, k / Columns, 0));
        object.transform().localRotation(AngleAxis(-LagDegrees * static_cast<float>(k), Axis::Up));
        object.Add<MeshFilter>().mesh(_ingredientData[k]->Meshes.at(0));
        _ingredients.emplace_back(object.Add<MeshRenderer>())->castShadows(false);
    }
    UpdateMaxUnlocked(maxUnlockedId);
}

void AllIngredientRenderView::UpdateMaxUnlocked(int32_t maxUnlockedId) {
    for (int32_t k = 0; k < std::ssize(_ingredients); ++k) {
        const bool isUnlocked = k <= maxUnlockedId;
        MaterialPropertyBlock block;
        if (isUnlocked)
            block.SetTexture("_BaseMap", _ingredientData[k]->Texture);
        _ingredients[k]->SetPropertyBlock(block);
        _ingredients[k]->material(isUnlocked ? _unlockedMaterial : _lockedMaterial);
    }
}

void AllIngredientRenderView::Bind(Fields& fields) {
    BIND(_lockedMaterial, _unlockedMaterial);
}

void AllIngredientRenderView::OnFrame() {
    constexpr float DegreesPerSecond = 90;
    const Quaternion step = AngleAxis(DegreesPerSecond * Time::Instance().deltaTime, Axis::Up);
    for (const Handle<MeshRenderer>& ingredient : _ingredients)
        ingredient->transform().localRotation(glm::normalize(ingredient->transform().localRotation() * step));
}

} // namespace Plyfold

#include "progression/unlock/AllIngredientRenderView.h"

#include "platform/core/Time.h"
#include "platform/math/Scalar.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/ScriptFields.h"

#include <cmath>

REGISTER_SCRIPT(Plyfold::AllIngredientRenderView);

namespace Plyfold {

namespace {
/// Each sways about its up axis, to either side of facing the camera, never so far that it is seen edge on.
constexpr float SwayDegrees = 50;
/// One whole sway. At its fastest it turns about 90 degrees a second.
constexpr float SwaySeconds = 3.5f;
/// They sway in a wave, each a little behind the one before it.
constexpr float LagDegrees = 14;
} // namespace

void AllIngredientRenderView::Setup(Ingredients ingredientData, int32_t maxUnlockedId) {
    constexpr int GridLayer = 30;
    const Vector3 slice{0.95f, 0.95f, 0.2f};
    _ingredientData = std::move(ingredientData);
    for (int32_t k = 0; k < std::ssize(_ingredientData); ++k) {
        SceneObject& object = SceneObject::Create("Ingredient", &transform());
        object.layer(GridLayer);
        object.transform().localScale(slice);
        object.transform().localPosition(Vector3(k % Columns, k / Columns, 0));
        object.Add<MeshFilter>().mesh(_ingredientData[k]->Meshes().at(0));
        _ingredients.emplace_back(object.Add<MeshRenderer>())->castShadows(false);
    }
    UpdateMaxUnlocked(maxUnlockedId);
    Sway();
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
    _swayed = std::fmod(_swayed + Time::Instance().ambientDeltaTime / SwaySeconds, 1.0f);
    Sway();
}

void AllIngredientRenderView::Sway() {
    for (int32_t k = 0; k < std::ssize(_ingredients); ++k) {
        const float phase = 2 * Pi * _swayed - glm::radians(LagDegrees * static_cast<float>(k));
        _ingredients[k]->transform().localRotation(AngleAxis(SwayDegrees * std::sin(phase), Axis::Up));
    }
}

} // namespace Plyfold

/*
 * Shows one piece of food by swapping meshes as it is bitten and by overriding colour and texture
 * for its renderer alone. Setup must come first, because it supplies the meshes that later states
 * index. Turns and shudders act on the mesh's transform, not on the object's own.
 */
#include "game/food/IngredientView.h"

#include "model/fold/FoldDirectionExtensions.h"
#include "platform/math/Scalar.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"

REGISTER_SCRIPT(IngredientView);

namespace {
constexpr int LastMeshState = 2;
constexpr float Blush = 0.2f, BlushSeconds = 0.15f;
constexpr float ShudderDegrees = 10, ShudderSeconds = 0.1f;
} // namespace

void IngredientView::Bind(Fields& fields) {
    BIND(_meshFilter, _meshRenderer, _collider);
}

void IngredientView::Setup(const Plyfold::IngredientSkinData& data, bool ignoreTexture) {
    if (!ignoreTexture) {
        MaterialPropertyBlock block;
        // The current block is read first, because setting a block replaces the whole of the old
        // one. Starting from an empty block would lose a tint set earlier.
        _meshRenderer->GetPropertyBlock(block);
        block.SetTexture("_BaseMap", data.Texture);
        _meshRenderer->SetPropertyBlock(block);
    }
    _meshStates = data.Meshes();
    SetMeshStates(0);
}

void IngredientView::SetMeshStates(int state) {
    // States 0 to 2 each pick a mesh, so the skin must supply at least three. State 3 hides the
    // whole object.
    if (state > LastMeshState) {
        gameObject().SetActive(false);
        return;
    }
    // However the pieces were turned, their bites must line up.
    _meshFilter->transform().localRotation({});
    _meshFilter->mesh(_meshStates.at(state));
}

void IngredientView::SetDirection(FoldDirection direction) {
    Transform& mesh = _meshFilter->transform();
    // Multiplied onto the present rotation, so turns add up: two folds in the same direction make
    // 360 degrees and cancel out. SetMeshStates wipes them all.
    mesh.localRotation(mesh.localRotation() * FoldDirectionExtensions::GetRotation(direction, 180));
}

void IngredientView::SetColor(float t) {
    MaterialPropertyBlock block;
    _meshRenderer->GetPropertyBlock(block);
    block.SetColor("_BaseColor", Lerp(Color::White, Color::Red, t));
    _meshRenderer->SetPropertyBlock(block);
}

Tween IngredientView::ColorAnimation() {
    const Handle<Transform> mesh = _meshFilter->transform();
    // Taken when the animation is made, so the mesh should be at rest by then. Every swing is
    // measured from it, and errors don't build up.
    const Quaternion rest = mesh->localRotation();
    const auto tint = [this](float t) { SetColor(t); };
    return Tweens::Sequence(this)
        .Append(Tweens::LocalRotate(mesh, rest * Euler(0, 0, ShudderDegrees), ShudderSeconds))
        .Append(Tweens::LocalRotate(mesh, rest * Euler(0, 0, -ShudderDegrees), ShudderSeconds))
        .Append(Tweens::LocalRotate(mesh, rest, ShudderSeconds))
        .Insert(0, Tweens::Value(this, 0.0f, Blush, BlushSeconds, tint))
        .Insert(BlushSeconds, Tweens::Value(this, Blush, 0.0f, BlushSeconds, tint))
        .OnKill([this, mesh, rest] {
            // Stopping halfway would otherwise leave the piece tinted and askew.
            SetColor(0);
            mesh->localRotation(rest);
        });
}

void IngredientView::SetColliderActive(bool active) {
    _collider->enabled(active);
}

void IngredientView::SetLayer(int layer) {
    _meshRenderer->gameObject().layer(layer);
}

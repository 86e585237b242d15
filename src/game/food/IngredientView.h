#pragma once

#include "model/fold/FoldDirection.h"
#include "model/skin/IngredientSkinData.h"
#include "platform/core/Handle.h"
#include "platform/scene/Script.h"
#include "platform/tween/Tween.h"

#include <vector>

class BoxCollider;
class MeshFilter;
class MeshRenderer;

/// One piece of food, lying in its xy plane: one unit wide and a fifth of that thick. Template "IngredientView".
class IngredientView final : public Script {
public:
    /// Shows the ingredient whole.
    void Setup(const Plyfold::IngredientSkinData& data, bool ignoreTexture = false);
    /// Shows the piece after so many bites. The third leaves nothing.
    void SetMeshStates(int state);
    /// Turns the piece upside down, as a fold in that direction does.
    void SetDirection(FoldDirection direction);

    /// Tints the piece from white, at 0, to red, at 1.
    void SetColor(float t);
    /// A shudder and a blush, for a fold that is not allowed.
    Tween ColorAnimation();

    void SetColliderActive(bool active);
    BoxCollider& collider() const { return *_collider; }
    void SetLayer(int layer);

    void Bind(Fields& fields) override;

private:
    Handle<MeshFilter> _meshFilter;
    Handle<MeshRenderer> _meshRenderer;
    Handle<BoxCollider> _collider;
    std::vector<Resource<Mesh>> _meshStates;
};

#pragma once

#include "game/stacking/StackingView.h"
#include "model/skin/IngredientSkinData.h"
#include "platform/tween/Tween.h"

class AudioClip;
class Collider;
class MeshRenderer;
class ParticleSystem;
class RigidBody;

namespace Plyfold {

/// A slice that drops in, slides to and fro over the tower, and is judged at the tap. Template "StackingIngredient".
class StackBlockView final : public StackingView,
                             public IAnyLockStackListener,
                             public IAnyStackTutorialActiveListener,
                             public IPosition3Listener,
                             public IStackBlockIngredientListener {
public:
    void Bind(Fields& fields) override;
    void Link(Contexts& contexts, GameEntity entity) override;

    void OnAnyLockStack(GameEntity) override;
    void OnAnyStackTutorialActive(GameEntity) override;
    void OnPosition3(GameEntity, Vector3 value) override;
    void OnStackBlockIngredient(GameEntity, int id) override;

    Handle<MeshFilter> IngredientMeshFilter;
    Handle<MeshRenderer> IngredientMeshRenderer;
    Handle<ParticleSystem> Particles;
    std::shared_ptr<IngredientSkinData> SkinInfo;

private:
    void Setup(std::shared_ptr<IngredientSkinData> skin);
    void DropIn();
    void Slide();
    void Snap();
    void Miss();
    /// Its place right above the tower's top.
    Vector3 CentredPosition() const;

    Handle<Collider> _collider;
    Handle<RigidBody> _rb;
    Resource<AudioClip> _missSound;

    int32_t _height = 0;
    bool _isJudged = false;
    Tween _moveTween;
};

} // namespace Plyfold

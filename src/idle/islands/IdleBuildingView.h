#pragma once

#include "idle/islands/IdleStructureView.h"
#include "platform/canvas/CanvasGroup.h"

/// A building, in its area's colour and under its area's sign. It breathes, and its empty plot hints when it can be
/// built.
class IdleBuildingView final : public IdleStructureView,
                               public IIdleStructureAffordableListener,
                               public IIdleStructureAffordableRemovedListener,
                               public IIdleStructureUpgradableListener,
                               public IIdleStructureUpgradableRemovedListener,
                               public IIdleStructureUnlockableListener {
public:
    /// Whether the player could buy the building's next level now.
    static bool IsForSale(GameEntity building);

private:
    void Bind(Fields& fields) override;
    void Link(Contexts& contexts, GameEntity entity) override;

    void OnIdleStructureLevel(GameEntity entity, int value) override;
    void OnIdleStructureAffordable(GameEntity) override { UpdateHintVisible(); }
    void OnIdleStructureAffordableRemoved(GameEntity) override { UpdateHintVisible(); }
    void OnIdleStructureUpgradable(GameEntity) override { UpdateHintVisible(); }
    void OnIdleStructureUpgradableRemoved(GameEntity) override { UpdateHintVisible(); }
    void OnIdleStructureUnlockable(GameEntity) override { UpdateHintVisible(); }

    Resource<Template> GetLevelTemplate(int32_t level) const override;
    void OnSpawn(SceneObject& visuals) override;
    void AppendSpawnAnimation(TweenSequence sequence, Handle<SceneObject> visuals) override;

    void PlayIdleAnimation();
    void Breathe(float t);
    void UpdateHintVisible();

    Handle<CanvasGroup> _hintView;
    bool _hintVisible = false;
    Tween _idleAnimation, _hintTween;
};

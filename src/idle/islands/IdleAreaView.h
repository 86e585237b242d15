#pragma once

#include "idle/islands/IdleAreaWorldUiView.h"
#include "idle/islands/IdleStructureView.h"
#include "platform/scene/Routine.h"

/// An area of an island: links its structures and its bubble, calls for attention while something can be bought, and
/// is selected by a tap. Its own position is the point that the camera then moves towards.
class IdleAreaView final : public EngineView,
                           public IIdleStructureConfigListener,
                           public IPointerClickHandler,
                           public IAnyIdleStructureAffordableListener,
                           public IAnyIdleStructureAffordableRemovedListener,
                           public IAnyIdleStructureUpgradableListener,
                           public IAnyIdleStructureUpgradableRemovedListener,
                           public IAnyIdleStructureUnlockableListener,
                           public IAnyIdleStructureUnlockableRemovedListener {
public:
    void Link(Contexts& contexts, GameEntity entity) override;

private:
    void Bind(Fields& fields) override;

    void OnIdleStructureConfig(GameEntity entity, const std::shared_ptr<const IdleStructureConfig>& value) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnAnyIdleStructureAffordable(GameEntity) override { UpdateActionRequired(); }
    void OnAnyIdleStructureAffordableRemoved(GameEntity) override { UpdateActionRequired(); }
    void OnAnyIdleStructureUpgradable(GameEntity) override { UpdateActionRequired(); }
    void OnAnyIdleStructureUpgradableRemoved(GameEntity) override { UpdateActionRequired(); }
    void OnAnyIdleStructureUnlockable(GameEntity) override { UpdateActionRequired(); }
    void OnAnyIdleStructureUnlockableRemoved(GameEntity) override { UpdateActionRequired(); }

    /// Lifts the bubble over the tallest building.
    void UpdateWorldUiPosition(float duration);
    Routine UpdateWorldUiPositionDelayed();
    void UpdateActionRequired();

    Handle<IdleAreaWorldUiView> _worldUiView;
    /// Each by its index in the area.
    std::vector<Handle<IdleStructureView>> _buildings, _decorations, _islandUpgrades;
    std::vector<Handle<UiAnimation>> _animations;
};

/*
 * Ties an area in the scene to its entity and to the entities of the structures in it. Linking
 * gives each child view its structure, then places the bubble and sets the attention animations
 * for the first time. Afterwards a building's new config moves the bubble, a change of the
 * affordable, upgradable or unlockable flags checks the animations again, and a tap sets or clears
 * the selected area in the game context.
 */
#include "idle/islands/IdleAreaView.h"

#include "idle/IdleService.h"
#include "idle/islands/IdleBuildingView.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"

REGISTER_SCRIPT(IdleAreaView);

void IdleAreaView::Bind(Fields& fields) {
    BIND(_worldUiView, _buildings, _decorations, _islandUpgrades, _animations);
}

void IdleAreaView::Link(Contexts& contexts, GameEntity entity) {
    EngineView::Link(contexts, entity);
    Listen<IAnyIdleStructureAffordableListener, IAnyIdleStructureAffordableRemovedListener,
           IAnyIdleStructureUpgradableListener, IAnyIdleStructureUpgradableRemovedListener,
           IAnyIdleStructureUnlockableListener, IAnyIdleStructureUnlockableRemovedListener>(this);
    // Copied once at linking, so this class does not carry over later moves of the transform.
    entity.ReplacePosition3(transform().position());
    _worldUiView->Link(contexts, entity);

    const int32_t island = entity.idleArea().IslandIndex, area = entity.idleArea().AreaIndex;
    for (int32_t i = 0; i < std::ssize(_buildings); ++i) {
        _buildings[i]->Link(contexts, contexts.game.GetEntityWithIdleBuilding(island, area, i));
        // The building has to be linked first, because the listener is attached to its linked
        // entity. Only buildings are listened to, as only they count towards the bubble's height.
        ListenTo<IIdleStructureConfigListener>(_buildings[i]->LinkedEntity(), this);
    }
    for (int32_t i = 0; i < std::ssize(_islandUpgrades); ++i)
        _islandUpgrades[i]->Link(contexts, contexts.game.GetEntityWithIdleIslandUpgrade(island, area, i));
    for (int32_t i = 0; i < std::ssize(_decorations); ++i)
        _decorations[i]->Link(contexts, contexts.game.GetEntityWithIdleDecoration(island, area, i));

    // A duration of 0 puts the bubble in place at once, while later changes lift it smoothly.
    UpdateWorldUiPosition(0);
    UpdateActionRequired();
}

void IdleAreaView::OnIdleStructureConfig(GameEntity, const std::shared_ptr<const IdleStructureConfig>&) {
    Routines::Start(this, UpdateWorldUiPositionDelayed());
}

void IdleAreaView::OnPointerClick(const PointerEvent&) {
    GameContext& game = contexts().game;
    const int32_t island = LinkedEntity().idleArea().IslandIndex, area = LinkedEntity().idleArea().AreaIndex;
    // A second tap on the selected area deselects it. Both indices are compared because an area is
    // identified by its island and its index together.
    if (game.hasIdleAreaSelected() && game.idleAreaSelected().IslandIndex == island &&
        game.idleAreaSelected().AreaIndex == area)
        IdleService::ClearSelectionAndFocus();
    else
        game.ReplaceIdleAreaSelected(island, area);
}

void IdleAreaView::UpdateWorldUiPosition(float duration) {
    constexpr float Clearance = 1;
    // Starting from 0 gives an area without buildings a bubble at height 1. Building tops of 2.5
    // and 4 put it at 5.
    float top = 0;
    for (const Handle<IdleStructureView>& building : _buildings)
        top = std::max(top, building->MeasureTop());
    Tweens::LocalMoveY(_worldUiView->transform(), top + Clearance, duration);
}

Routine IdleAreaView::UpdateWorldUiPositionDelayed() {
    constexpr float LiftSeconds = 0.2f;
    // By then the building has its new look.
    co_await WaitForEndOfFrame();
    UpdateWorldUiPosition(LiftSeconds);
}

// Looks at this area's buildings alone, so decorations and island upgrades do not start the
// animations. The listeners answer to any structure, so this also runs for changes in other areas
// and then arrives at the same result.
void IdleAreaView::UpdateActionRequired() {
    const auto& area = LinkedEntity().idleArea();
    const auto& buildings = contexts().game.GetEntitiesWithIdleBuilding(area.IslandIndex, area.AreaIndex);
    UiAnimationExtensions::Toggle(_animations, std::ranges::any_of(buildings, IdleBuildingView::IsForSale));
}

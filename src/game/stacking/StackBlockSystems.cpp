/*
 * Drives the tower from block to block. A spawn request makes one block or finishes the tower, a
 * tap raises the height and the score and moves the camera, and a third system clears offcuts. The
 * stack height links the first two: what a tap makes of it decides what the next spawn does.
 */
#include "game/stacking/StackBlockSystems.h"

#include "game/level/LevelService.h"
#include "game/stacking/StackingRules.h"
#include "game/stacking/Tower.h"
#include "model/config/IPlyfoldConfig.h"
#include "model/fold/IngredientIds.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"

void SpawnStackBlockSystem::Execute(const GameEntities&) {
    const int32_t height = _game.stackHeight().Value, target = Plyfold::Tower::TargetHeight(_contexts);
    // With a target of 10, heights up to 9 take listed ingredients, 10 takes the closing bread and
    // 11 finishes the tower.
    if (height > target)
        return Plyfold::Tower::Finish(_contexts, Plyfold::StackingRules::MostStars);
    const GameEntity block = _game.CreateEntity();
    block.AddAsset("StackingIngredient");
    block.AddStackBlockIngredient(height == target ? Plyfold::IngredientIds::Bread : NextIngredient());
}

int32_t SpawnStackBlockSystem::NextIngredient() {
    const std::vector<int32_t>& ids = _game.possibleStackSkins().Value;
    if (ids.empty())
        return Plyfold::IngredientIds::Bread;
    // The list may be shorter than when the index was stored, so it is wrapped again: 5 with three
    // ids gives 2, and 0 comes next.
    const size_t index = _skinIndex % ids.size();
    _skinIndex = (index + 1) % ids.size();
    return ids[index];
}

void PlaceStackBlockSystem::Execute(const GameEntities&) {
    constexpr float Climb = 0.3f, ClimbSeconds = 0.4f, ClimbDelay = 0.2f;
    _app.CreateEntity().AddTapticImpactFeedback(ImpactFeedback::Heavy);
    Plyfold::Tower::PlaySoftly(_contexts, _config.plyfold().FoldSound());

    const int32_t height = _game.stackHeight().Value + 1;
    _game.ReplaceStackHeight(height);
    // Uses the raised height: a tap that goes from 3 to 4 of 10 gives 0.4.
    _game.ReplaceStackScore(static_cast<float>(height) / static_cast<float>(Plyfold::Tower::TargetHeight(_contexts)));

    Transform& camera = _game.camera().Value->transform();
    Tweens::LocalMove(camera, camera.position() + Axis::Up * Climb, ClimbSeconds)
        .Eased(Ease::InOutQuad)
        .Delayed(ClimbDelay)
        .OwnedBy(LevelService::LevelLifetime());
}

void DestroyFallingBlocksSystem::Execute() {
    constexpr float LowestHeight = -10;
    for (GameEntity entity : _fallingBlocks) {
        // It may have gone with its tower.
        const Handle<Transform> piece = entity.fallingBlock().Value;
        if (piece && piece->position().y >= LowestHeight && !_game.isLevelComplete())
            continue;
        if (piece)
            piece->gameObject().Destroy();
        // Also reached when the piece has already gone, as its entity has no further use then.
        entity.isDestroyed(true);
    }
}

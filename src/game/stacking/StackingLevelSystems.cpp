#include "game/stacking/StackingLevelSystems.h"

#include "app/canvas/ViewGameContextExtension.h"
#include "app/tracking/TrackingService.h"
#include "game/level/LevelService.h"
#include "game/provider/ILevelProvider.h"
#include "game/skin/SkinService.h"
#include "model/fold/IngredientIds.h"
#include "model/skin/IngredientSkinData.h"
#include "platform/core/Console.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"

void StartStackSystem::Execute(const GameEntities& requests) {
    _game.ReplaceLevelType(LevelType::Stack);
    _game.isPlyfoldComplete(false);
    for (GameEntity request : requests)
        request.isDestroyed(true);
    const int32_t ordinal = std::max(requests.back().startStackLevel().Value, 0);
    _game.ReplaceCurrentLevelMetaData(ordinal, LevelType::Stack, std::make_shared<LevelMetaData>());
    LevelService::CleanUp();
    _game.ReplaceCurrentLevel(ordinal);
    _game.levelProvider().Value->OnLevelStart(ordinal);
    TrackingService::Instance().TrackLevelStart(ordinal, ordinal, /*reused=*/false, LevelType::Stack);
}

void CleanupStackLevelSystem::Execute(const GameEntities&) {
    Console::Log("cleaning up");
    if (_game.hasHighestStackBlock())
        _game.RemoveHighestStackBlock();
    if (!_game.isStackTower())
        return;
    _game.isCleanupStack(true);
    // What the old tower asked for in its last moment must not be carried out in the new level.
    _game.isSpawnStackBlock(false);
    _game.isLockStack(false);
    _game.isStackTutorialActive(false);
}

void StartStackingLevelSystem::Execute(const GameEntities&) {
    _game.isTutorialComplete(true);
    _game.ReplaceTowerIngredients({});
    _game.ReplaceStackHeight(1);
    _game.ReplaceStackScore(0);

    Transform& camera = _game.camera().Value->transform();
    camera.rotation(Euler(25, -45, 0));
    camera.position({5, 3.5f, -5});

    CreateViews();
    _game.ReplacePossibleStackSkins(StackableIngredients());
}

void StartStackingLevelSystem::CreateViews() {
    // One that is being cleared away lasts to the end of this frame.
    if (const GameEntity oldTower = _game.stackTowerEntity())
        oldTower.isStackTower(false);
    const GameEntity tower = _game.CreateEntity();
    tower.isStackTower(true);
    tower.AddAsset("StackingTower");
    _game.CreateEntity().AddAsset("StackSlicer");
    ViewGameContextExtension::CreateGameCanvasView(_game, "StackPlayerInputView", /*isPooled=*/false);
}

std::vector<int32_t> StartStackingLevelSystem::StackableIngredients() {
    const SkinService::Skins unlocked =
        SkinService::GetUnlockedSkins(Plyfold::SkinType::Ingredients, SkinUnlockType::Progress);
    std::vector<int32_t> ids;
    for (const auto& skin : SkinService::As<Plyfold::IngredientSkinData>(unlocked))
        if (skin->IsStackingModeIngredient && skin->SkinId > Plyfold::IngredientIds::Bread)
            ids.push_back(skin->SkinId);
    return ids;
}

void CompleteStackingLevelSystem::Execute(const GameEntities&) {
    if (!LevelService::IsPlaying(LevelType::Stack))
        return;
    TrackingService::Instance().TrackLevelComplete(LevelService::CurrentLevel(), LevelService::CompletedLevels(),
                                                   /*reused=*/false, *_game.currentLevelMetaData().Data);
    // The tower's end is saved with its coins, by the result popup's payment or a quit's tear-down
    // (`LevelService::SaveWin`), so that a kill before them leaves the tower in play.
}

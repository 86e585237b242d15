/*
 * When a level completes, sets the chest flag for normal levels from the level count and the
 * prizes left.
 */
#include "progression/chests/ChestsFeature.h"

#include "app/canvas/ViewGameContextExtension.h"
#include "app/util/IntExtensions.h"
#include "game/level/LevelService.h"
#include "game/skin/SkinService.h"
#include "model/config/ISkinConfig.h"
#include "platform/core/Numbers.h"
#include "platform/input/Input.h"

namespace {

class ChestSystem final : public GameReactiveSystem {
public:
    explicit ChestSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::LevelComplete) {}

private:
    void Execute(const GameEntities&) override {
        // Written either way, so a level without chests clears the flag of the one before; other
        // level types leave it as it was.
        if (LevelService::IsPlaying(LevelType::Normal))
            _game.isChestReady(IsChestLevel() && HasPrize());
    }

    bool IsChestLevel() const {
        // The start is lowered by one in a saturating sum, so the smallest int cannot wrap.
        return IntExtensions::IsInIntervalSequence(LevelService::CompletedLevels(),
                                                   SaturatingAdd(_config.skin().ChestLevelStart(), -1),
                                                   _config.skin().ChestLevelInterval());
    }

    bool HasPrize() const {
        if (!SkinService::GetLockedSkins(SkinUnlockType::Chest).empty())
            return true;
        // With no locked chest skin left, chests go on only if the config allows it; a game
        // without chest skins gets none, even with the setting on.
        return !SkinService::GetAllSkinsByType(SkinUnlockType::Chest).empty() &&
               _config.skin().ChestWithoutSkinsEnabled();
    }
};

} // namespace

ChestsFeature::ChestsFeature(Contexts& contexts) {
    Add<ChestSystem>(contexts);
}

void OpenChestPopupSystem::Execute() {
    if (Input::letterPressed('y'))
        ViewGameContextExtension::CreateGamePopup(_game, "ChestsPopup", /*isPooled=*/true);
}

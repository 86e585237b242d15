/*
 * Gives the stacking systems and views common steps on the shared contexts, and keeps no state
 * itself.
 */
#include "game/stacking/Tower.h"

#include "game/level/LevelService.h"
#include "game/stacking/StackingRules.h"
#include "model/config/IPlyfoldConfig.h"
#include "ui/audio/AudioRequests.h"

namespace Plyfold::Tower {

int32_t TargetHeight(Contexts& contexts) {
    return StackingRules::TargetHeight(contexts.config.plyfold().StackHeights(), LevelService::CurrentLevel());
}

void AddPiece(GameContext& game, TowerIngredient piece) {
    // Edits a copy and hands it back through Replace, so the context takes part in the change.
    std::vector<TowerIngredient> pieces = game.towerIngredients().Value;
    pieces.push_back(std::move(piece));
    game.ReplaceTowerIngredients(std::move(pieces));
}

void Finish(Contexts& contexts, int32_t stars) {
    contexts.gameState.ReplaceStackingStarScore(stars);
    LevelService::ChangeMetaData([&](LevelMetaData& data) {
        data.Stars = stars;
        data.Score = contexts.game.stackScore().Value;
    });
    // Raised last, so that whoever reacts to the celebration finds the stars and the score already
    // written.
    contexts.game.stackTowerEntity().isFinishCelebration(true);
}

void PlaySoftly(Contexts& contexts, std::shared_ptr<const AudioClip> clip) {
    constexpr float Volume = 0.3f;
    CreateGameAudio(contexts.audio, std::move(clip)).AddVolume(Volume);
}

} // namespace Plyfold::Tower

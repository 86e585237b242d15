#pragma once

#include "model/Contexts.h"

class AudioClip;

/// The tower being built, as the systems and views of a stacking level share it.
namespace Plyfold::Tower {

/// The height of the bread that closes it.
int32_t TargetHeight(Contexts& contexts);

/// Records a piece that now stands on it.
void AddPiece(GameContext& game, TowerIngredient piece);

/// Ends the building, and starts the celebration.
void Finish(Contexts& contexts, int32_t stars);

/// The sounds that stacking borrows from the fold puzzle are played softly.
void PlaySoftly(Contexts& contexts, std::shared_ptr<const AudioClip> clip);

} // namespace Plyfold::Tower

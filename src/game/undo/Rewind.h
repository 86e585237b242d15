#pragma once

#include "model/Contexts.h"

/// Taking folds back: one, or all of them in a quick run.
namespace Rewind {

/// Asks for the latest fold to be taken back in the next pass.
void RequestUndo(GameContext& game);

/// Takes back every fold of the level, one after another. It replaces a run that is under way, and ends with the level.
void Start(GameContext& game);

/// Whether an undo is still to be carried out. A fold made meanwhile would get between it and the step it is meant for.
bool IsRunning(GameContext& game);

} // namespace Rewind

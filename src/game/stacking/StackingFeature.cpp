/*
 * Assembles the stacking systems in order; the clean-up is listed before the set-up, because it
 * acts on whichever tower it finds standing.
 */
#include "game/stacking/StackingFeature.h"

#include "game/stacking/StackBlockSystems.h"
#include "game/stacking/StackingLevelSystems.h"
#include "game/stacking/StackingTutorialSystem.h"

Plyfold::StackingFeature::StackingFeature(Contexts& contexts) {
    AddAll<StartStackSystem, CleanupStackLevelSystem, StartStackingLevelSystem, SpawnStackBlockSystem,
           PlaceStackBlockSystem, StackingTutorialSystem, DestroyFallingBlocksSystem, CompleteStackingLevelSystem>(
        contexts);
}

/*
 * Puts the skin systems together in the order in which they depend on each other at start.
 * Entities come first, then the migration of older keys, then the systems that load saved state
 * onto those entities, and last the ones that derive prices, markers and reports from it.
 */
#include "progression/skin/SkinFeature.h"

#include "progression/chests/ChestsFeature.h"
#include "progression/skin/SkinInitializeSystem.h"
#include "progression/skin/SkinListUserDataSystems.h"
#include "progression/skin/SkinMarkerSystems.h"
#include "progression/skin/SkinProgressUserDataSystems.h"
#include "progression/skin/SkinSelectionUserDataSystems.h"
#include "progression/skin/SkinTrackingSystems.h"
#include "progression/skin/SkinUnlockSystems.h"
#include "progression/skin/SkinUserDataMigrationSystem.h"

SkinFeature::SkinFeature(Contexts& contexts) {
    AddAll<SkinInitializeSystem, SkinUserDataMigrationSystem>(contexts);
    // The unlocked list goes before the selection, whose fallback looks for a skin that is already
    // unlocked.
    AddAll<SkinSeenUserDataSystem, SkinUnlockedUserDataSystem, SelectedSkinUserDataSystem, SkinUnlockableUserDataSystem,
           SkinTimeUnlockUserDataSystem>(contexts);
    AddAll<SkinProgressPreviousSkinUserDataSystem, SkinProgressCurrentSkinUserDataSystem, SkinProgressUserDataSystem>(
        contexts);
    // The previous selection falls back on the current one, so it has to load after
    // `SelectedSkinUserDataSystem`.
    AddAll<ChestsFeature, SkinLevelUnlockSystem, PreviousSelectedSkinUserDataSystem>(contexts);
    // `SkinCanPurchaseSystem` reads the `SkinCost` entity that `SkinCostSystem` creates.
    AddAll<SkinCostSystem, UnseenSkinsSystem, SkinCanPurchaseSystem, SkinTimeUnlockSystem>(contexts);
    AddAll<TrackSkinSelectedSystem, TrackSkinUnlockedSystem>(contexts);
}

/*
 * Assembles the level flow, in an order that several systems rely on. Saved progress and the
 * provider come first, then the hint, currency and timer, then links, starts and ends. The
 * counters close the list.
 */
#include "game/level/LevelFeature.h"

#include "game/level/HighestLevelSystem.h"
#include "game/level/LevelBlockAdsSystem.h"
#include "game/level/LevelCounterSystems.h"
#include "game/level/LevelCurrencyFeature.h"
#include "game/level/LevelDynamicLinkProcessor.h"
#include "game/level/LevelEndSystems.h"
#include "game/level/LevelHintFeature.h"
#include "game/level/LevelMetaDataUserDataSystems.h"
#include "game/level/LevelTimerSystem.h"
#include "game/level/LevelUserDataSystems.h"
#include "game/level/StartLevelSystem.h"
#include "game/provider/LevelProviderSystems.h"
#include "services/links/DynamicLinkProcessorSystem.h"

LevelFeature::LevelFeature(Contexts& contexts) {
    // Goes to the app's link systems and not to this feature, as the handler outlives the game.
    contexts.app.dynamicLinkSystems().value->Add<DynamicLinkProcessorSystem<LevelDynamicLinkProcessor>>(contexts);

    // Progress saves a pending win at tear-down, so it stands before the provider's clean-up, which clears the win.
    AddAll<LevelUserDataMigrationSystem, SwitchLevelProviderSystem, HighestLevelUserDataSystem,
           CompletedLevelsUserDataSystem, CurrentLevelMetaDataUserDataSystem, InitializeLevelProviderSystem>(contexts);
    // The hint feature stands before StartLevelSystem, so that a hint for the level just left is
    // dropped before the next one starts.
    AddAll<LevelCurrencyFeature, LevelHintFeature, LevelTimerSystem>(contexts);
    // HighestLevelSystem writes the value that LevelBlockAdsSystem reacts to, so it stands ahead
    // of it.
    AddAll<HeldLevelLinkSystem, StartLevelSystem, HighestLevelSystem, LevelBlockAdsSystem, LevelFailedSystem,
           LevelCompleteSystem>(contexts);

    Add<TotalLevelUserDataSystem>(contexts);
    AddAll<TotalLevelStartsSystem, TotalLevelStartsUserDataSystem, TotalLevelStartsFirstSessionUserDataSystem>(
        contexts);
    AddAll<TotalLevelCompletesSystem, TotalLevelCompletesUserDataSystem, TotalLevelCompletesFirstSessionUserDataSystem>(
        contexts);
    AddAll<TotalLevelRetriesSystem, TotalLevelRetriesUserDataSystem>(contexts);
}

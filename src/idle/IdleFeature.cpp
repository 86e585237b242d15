/*
 * Sets up the island game by registering its systems in running order. Configuration and saved
 * data come first, then purchases, the figures that follow from them, collecting, experience and
 * the structures' state flags, with the opening of the world and its islands near the end. Moving
 * a system changes which state it finds within a frame.
 */
#include "idle/IdleFeature.h"

#include "idle/experience/IdleExperienceSystems.h"
#include "idle/income/IdleAreaCurrencyGainSystem.h"
#include "idle/income/IdleCollectSystems.h"
#include "idle/income/IdleReadyToCollectNotificationsSystem.h"
#include "idle/opening/IdleOpeningSystems.h"
#include "idle/startup/IdleStartUpSystems.h"
#include "idle/startup/IdleUserDataSystems.h"
#include "idle/structures/IdleIslandUnlockSystems.h"
#include "idle/structures/IdleStructureFlagSystems.h"
#include "idle/structures/IdleStructureValueSystems.h"
#include "idle/structures/IdleUpgradeSystems.h"
#include "idle/world/IdleIslandCameraLineSystem.h"

// The order is behaviour: a purchase runs down this list within one frame, and only its saving waits for the next.
IdleFeature::IdleFeature(Contexts& contexts) {
    AddAll<TotalIdleCollectUserDataSystem, IdleInitializeConfigSystem, IdleInitializeIslandsSystem,
           IdleInitializeButtonBlockersSystem>(contexts);
    AddAll<IdleIslandUnlockedUserDataSystem, IdleIslandUnlockSeenUserDataSystem, IdleAreaLastCollectedUserDataSystem,
           IdleBuildingLevelUserDataSystem, IdleDecorationLevelUserDataSystem, IdleIslandUpgradeLevelUserDataSystem,
           IdleDecorationAdsWatchedUserDataSystem, IdleInitializeLevelAndExperienceSystem>(contexts);

    // The three ways to pay stand ahead of the common upgrade system, so a purchase can be paid
    // for and applied in one frame.
    AddAll<IdleUpgradeStructureWithCurrencySystem, IdleUpgradeStructureWithAdsSystem,
           IdleUpgradeStructureWithLevelsSystem, IdleUpgradeStructureSystem>(contexts);
    // Costs and gains come after the upgrade, so they can be worked out for the new level in the
    // same frame.
    AddAll<IdleStructureConfigSystem, IdleStructureCurrencyCostsSystem, IdleStructureLevelCostsSystem,
           IdleStructureCurrencyGainSystem, IdleStructureAdCostsSystem, IdleAreaCurrencyGainSystem>(contexts);
    // Needs the costs from the group above, or it would judge by the old prices.
    AddAll<IdleStructureAffordableSystem, IdleStructureUnlockableSystem>(contexts);
    AddAll<IdleAreaCollectSystem, IdleCollectTimeSystem, IdleReadyToCollectSystem>(contexts);
    // Experience from an upgrade is gained and may raise the level on the same pass, as these
    // stand in that order.
    AddAll<IdleExperienceFromUpgradeSystem, IdleReadyToCollectNotificationsSystem, IdleGainExperienceSystem,
           IdleLevelUpSystem>(contexts);
    AddAll<IdleStructureLockedSystem, IdleStructureMaxedSystem, IdleStructureUpgradableSystem>(contexts);

    // Opening and closing get the same loader, so whatever state it holds is common to both.
    // AddAll passes on only the contexts, hence the separate Add calls.
    const auto loader = std::make_shared<IdleWorldLoader>(contexts);
    Add<IdleOpenWorldSystem>(contexts, loader);
    Add<IdleCloseWorldSystem>(contexts, loader);
    AddAll<IdleIslandLoadSystem, IdleIslandUnloadSystem, IdleIslandLevelUnlockSystem>(contexts);
    AddAll<IdleIslandCameraLineSystem, IdleUserPropertySystem>(contexts);
}

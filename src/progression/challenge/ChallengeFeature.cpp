/*
 * Puts the challenge systems together in the order in which they are added: entities, saved data,
 * availability and price, start and end, and last the limits and the HUD blocker.
 */
#include "progression/challenge/ChallengeFeature.h"

#include "game/level/LevelMetaDataUserDataSystems.h"
#include "progression/challenge/ChallengeFlowSystems.h"
#include "progression/challenge/ChallengeLimitFeatures.h"
#include "progression/challenge/ChallengeUnlockSystems.h"
#include "progression/challenge/ChallengeUserDataSystems.h"

ChallengeFeature::ChallengeFeature(Contexts& contexts) {
    // Stands first because it creates the challenge entities, which the systems after it work on.
    Add<InitializeChallengeSystem>(contexts);
    AddAll<CurrentChallengeLevelMetaDataUserDataSystem, ChallengeRewardClaimedUserDataSystem,
           ChallengeStateUserDataSystem, ChallengeScoreUserDataSystem>(contexts);
    AddAll<ChallengeAvailableSystem, ChallengeUnlockSystem, ChallengeAffordableSystem>(contexts);
    AddAll<StartChallengeSystem, ChallengeFailSystem, ChallengeCompleteSystem>(contexts);
    AddAll<ChallengeTimeFeature, ChallengeMovesFeature, GameUiChallengeBlockerSystem>(contexts);
}

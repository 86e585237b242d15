/*
 * Assembles the fold game from 16 features in a fixed order. Six general features are wrapped in a
 * local feature of the same name, which puts this game's initializer in front, so that the config
 * is in place before the general feature initializes.
 */
#include "launch/GameFeatures.h"

#include "game/board/InitializeCameraSystem.h"
#include "game/board/UpdatePerspectiveCameraToBoundsSystem.h"
#include "game/eat/EatFeature.h"
#include "game/fold/IngredientFeature.h"
#include "game/level/LevelFeature.h"
#include "game/physics/PhysicsFeature.h"
#include "game/stacking/StackingFeature.h"
#include "game/tutorial/TutorialFeature.h"
#include "game/undo/UndoFoldFeature.h"
#include "idle/IdleFeature.h"
#include "launch/GameInitializers.h"
#include "progression/bonus/PayOwedWinRewardsSystem.h"
#include "progression/challenge/ChallengeFeature.h"
#include "progression/challenge/ChallengeUserDataSystems.h"
#include "progression/currency/CurrencyFeature.h"
#include "progression/extrabutton/LevelCompleteButtonFeature.h"
#include "progression/keys/KeyChestFeature.h"
#include "progression/skin/SkinFeature.h"
#include "ui/lighting/LightingFeature.h"

namespace Plyfold {
namespace {

/// A feature of just these children: as a rule this game's initializer, then the general feature that it configures.
template <class... Children>
struct FeatureOf final : Feature {
    // `AddAll` adds from left to right, so the order of the template arguments is the order in
    // which the children run.
    explicit FeatureOf(Contexts& contexts) { AddAll<Children...>(contexts); }
};

using InitializationFeature = FeatureOf<InitializeGameSystem>;
using CameraFeature = FeatureOf<InitializeCameraSystem, UpdatePerspectiveCameraToBoundsSystem>;
using ChallengeFeature =
    FeatureOf<InitializeChallengeFeatureSystem, ::ChallengeFeature, ChallengeRewardOwedUserDataSystem>;
using CurrencyFeature = FeatureOf<InitializeCurrencyFeatureSystem, PayOwedWinRewardsSystem, ::CurrencyFeature>;
using LevelFeature = FeatureOf<InitializeLevelFeatureSystem, ::LevelFeature, PayOwedLevelCoinsSystem>;
using LightingFeature = FeatureOf<InitializeLightingFeatureSystem, ::LightingFeature>;
using PhysicsFeature = FeatureOf<InitializePhysicsFeatureSystem, ::PhysicsFeature>;
using SkinFeature = FeatureOf<InitializeSkinFeatureSystem, ::SkinFeature>;

} // namespace

// clang-format off
GameFeatures::GameFeatures(Contexts& contexts) {
    // First, so that the game config and the game's random source exist before any other child
    // initializes.
    Add<InitializationFeature>(contexts);      // 1
    Add<CameraFeature>(contexts);              // 2
    // This is the alias from above, not the global `::CurrencyFeature`, since the name in
    // `Plyfold` hides the global one. Adding the global one directly would leave out the loading
    // of its config and `PayOwedWinRewardsSystem`.
    Add<CurrencyFeature>(contexts);            // 3
    // Its last child, `PayOwedLevelCoinsSystem`, initializes when both the currency config from 3
    // and the level config from this feature have been loaded.
    Add<LevelFeature>(contexts);               // 4
    Add<LightingFeature>(contexts);            // 5
    Add<PhysicsFeature>(contexts);             // 6
    Add<SkinFeature>(contexts);                // 7
    // From here on, `ChallengeFeature` apart, the features are added as they are, with no
    // initializer wrapped around them here.
    Add<IdleFeature>(contexts);                // 8
    Add<ChallengeFeature>(contexts);           // 9
    Add<StackingFeature>(contexts);            // 10
    Add<IngredientFeature>(contexts);          // 11
    Add<EatFeature>(contexts);                 // 12
    Add<TutorialFeature>(contexts);            // 13
    Add<UndoFoldFeature>(contexts);            // 14
    Add<KeyChestFeature>(contexts);            // 15
    Add<LevelCompleteButtonFeature>(contexts); // 16
}
// clang-format on

} // namespace Plyfold

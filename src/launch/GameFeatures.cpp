#include "launch/GameFeatures.h"

#include "game/level/LevelFeature.h"
#include "game/physics/PhysicsFeature.h"
#include "launch/GameInitializers.h"
#include "progression/currency/CurrencyFeature.h"
#include "progression/skin/SkinFeature.h"

namespace Plyfold {
namespace {

/// A feature of just these children: as a rule this game's initializer, then the general feature that it configures.
template <class... Children>
struct FeatureOf final : Feature {
    explicit FeatureOf(Contexts& contexts) { AddAll<Children...>(contexts); }
};

using InitializationFeature = FeatureOf<InitializeGameSystem>;

using CurrencyFeature = FeatureOf<InitializeCurrencyFeatureSystem, ::CurrencyFeature>;
using LevelFeature = FeatureOf<InitializeLevelFeatureSystem, ::LevelFeature>;

using PhysicsFeature = FeatureOf<InitializePhysicsFeatureSystem, ::PhysicsFeature>;
using SkinFeature = FeatureOf<InitializeSkinFeatureSystem, ::SkinFeature>;

} // namespace

// clang-format off
GameFeatures::GameFeatures(Contexts& contexts) {
    Add<InitializationFeature>(contexts);      // 1
    Add<CurrencyFeature>(contexts);            // 3
    Add<LevelFeature>(contexts);               // 4
    Add<PhysicsFeature>(contexts);             // 6
    Add<SkinFeature>(contexts);                // 7
}
// clang-format on

} // namespace Plyfold

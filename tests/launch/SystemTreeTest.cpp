// The order of the system tree is behaviour: a system sees a change in the same frame only when it comes after it.

#include "harness/AppTest.h"

#include <cxxabi.h>

namespace {

/// The class of each child, without the game's namespace, so that a wrapper shows the children it was made of.
std::vector<std::string> ChildClasses(const ecs::Systems& group) {
    std::vector<std::string> names;
    for (const std::shared_ptr<ecs::System>& child : group.children()) {
        int status = 0;
        // The demangler returns a buffer from malloc, so it is released with std::free and not
        // delete. On failure it returns null, for which unique_ptr calls no deleter.
        const std::unique_ptr<char, decltype(&std::free)> name(
            abi::__cxa_demangle(typeid(*child).name(), nullptr, nullptr, &status), &std::free);
        // Dereferencing the child makes typeid give its dynamic class and not ecs::System. If
        // demangling fails, the raw name is used, so the comparison fails with a readable hint
        // instead of reading a null pointer.
        std::string text = status == 0 ? name.get() : typeid(*child).name();
        // Each prefix is erased until none is left, because template arguments carry it too:
        // "Plyfold::FeatureOf<Plyfold::InitializeGameSystem>" becomes
        // "FeatureOf<InitializeGameSystem>".
        for (const std::string_view noise : {"Plyfold::", "(anonymous namespace)::"})
            for (size_t at; (at = text.find(noise)) != std::string::npos;)
                text.erase(at, noise.size());
        names.push_back(std::move(text));
    }
    return names;
}

using SystemTreeTest = AppTest;

TEST_F(SystemTreeTest, TheRootRunsItsSixtyFiveChildrenInOrder) {
    Boot();
    const Feature& root = *app().appSystems().value;
    // ElementsAre compares length and order as well as names, so a system that is added, removed
    // or moved has to be changed here too.
    EXPECT_THAT(ChildClasses(root),
                testing::ElementsAre(
                    "TimeFeature", "AppInstallUserDataSystem", "PrivacyFeature", "QueueOnMainThreadSystem",
                    "LoggingSystem", "InitAppConfigSystem", "InitRandomSystem", "InitServiceConfigSystem",
                    "TargetFrameRateSystem", "LocalizationFeature", "InitTrackingSystem", "InitAudioSystem",
                    "SafeAreaSystem", "NotificationFeature", "InitThemesSystem", "ThemeUserDataSystem",
                    "InitAppCanvasSystem", "InitAppCameraSystem", "InitGameCanvasSystem", "AppRatingUserDataSystem",
                    "AdsFeature", "VibrationUserDataSystem", "GoBackSystem", "GdprFeature", "AsyncLoadingSystem",
                    "InitAppStoreSystem", "InitNativeUiSystem", "InitAdjustSystem", "InitEngineSystem",
                    "InitFacebookSystem", "FirebaseFeature", "AllPreServicesInitializedSystem",
                    "AllServicesInitializedSystem", "TrackingConsentSystem", "PostServicesInitializedCallbacksSystem",
                    "ConsentAlertFeature", "AddAdjustSessionCallbackParameterSystem",
                    "AddAdjustGameSwitchSessionCallbackParameterSystem", "GetAdjustAdIdSystem", "SetMaxUserIdSystem",
                    "ReachabilityFeature", "SessionFeature", "PreAttUserDataSystem", "AppInitializedSystem", "Feature",
                    "ModalFeature", "GameUiFeature", "AddViewFromResourcesSystem", "DynamicLinkSystems",
                    "NotificationSystems", "UpdateConversionValueSystem", "AppEventSystems", "ConfigEventSystems",
                    "GameStateEventSystems", "AudioEventSystems", "GameEventSystems", "AudioFeature",
                    "TapticFeedbackSystem", "AppCleanupSystems", "GameCleanupSystems", "GameStateCleanupSystems",
                    "AudioCleanupSystems", "InputCleanupSystems", "Feature", "GameSwitcherFeature"));
    // The two plain features are the barriers that the hosted game's lists go into.
    ASSERT_EQ(root.count(), 65);
    // Both barriers show up as "Feature" in the list above, so only comparing the objects tells
    // them apart. The one at 44 runs before the event lists at 51 to 55, so those can see in the
    // same frame what the game's systems changed.
    EXPECT_EQ(root.children()[44], app().appSystemsViewBarrier().Value);
    // This barrier comes after the event lists and the cleanup lists at 58 to 62, with only
    // GameSwitcherFeature behind it.
    EXPECT_EQ(root.children()[63], app().appSystemsAfterEventsBarrier().Value);
    // The names already match; this proves that the app's handle refers to the very instance in
    // the tree and not to a second one of the same class.
    EXPECT_EQ(root.children()[48], app().dynamicLinkSystems().value);
    EXPECT_EQ(root.children()[49], app().notificationSystems().value);
}

TEST_F(SystemTreeTest, TheGameBringsItsSixteenFeaturesInOrder) {
    Boot();
    // The barrier is filled by the hosted game, so it is read only after Boot.
    const ecs::Systems& barrier = *app().appSystemsViewBarrier().Value;
    // Stops the test unless there is exactly one child of this class, which the index and the
    // unchecked downcast below depend on.
    ASSERT_THAT(ChildClasses(barrier), testing::ElementsAre("GameFeatures"));
    // A FeatureOf name spells out its systems in order, so swapping two inside one wrapper fails
    // here as well. A named feature such as "EatFeature" shows only its own class, and its inner
    // order is not compared.
    EXPECT_THAT(ChildClasses(static_cast<const ecs::Systems&>(*barrier.children()[0])),
                testing::ElementsAre(
                    "FeatureOf<InitializeGameSystem>",
                    "FeatureOf<InitializeCameraSystem, UpdatePerspectiveCameraToBoundsSystem>",
                    "FeatureOf<InitializeCurrencyFeatureSystem, PayOwedWinRewardsSystem, CurrencyFeature>",
                    "FeatureOf<InitializeLevelFeatureSystem, LevelFeature, PayOwedLevelCoinsSystem>",
                    "FeatureOf<InitializeLightingFeatureSystem, LightingFeature>",
                    "FeatureOf<InitializePhysicsFeatureSystem, PhysicsFeature>",
                    "FeatureOf<InitializeSkinFeatureSystem, SkinFeature>", "IdleFeature",
                    "FeatureOf<InitializeChallengeFeatureSystem, ChallengeFeature, ChallengeRewardOwedUserDataSystem>",
                    "StackingFeature", "IngredientFeature", "EatFeature", "TutorialFeature", "UndoFoldFeature",
                    "KeyChestFeature", "LevelCompleteButtonFeature"));
}

} // namespace

/*
 * Builds the app's whole system tree in one constructor: 65 children, walked in the order in which
 * they are added. The services come first, then the gates that wait for them, then the game with
 * its modals and views, then the event listeners, the one-frame requests and their cleanup, and at
 * the end the feature that switches games. Some groups are also stored in the app context, so that
 * other code can reach a group whose place in the order is fixed here. The numbers at the line
 * ends count the children, so an insertion shifts all that follow it.
 */
#include "launch/AppSystems.h"

#include "app/ads/AdsFeature.h"
#include "app/canvas/CanvasSystems.h"
#include "app/logging/LoggingSystem.h"
#include "app/modals/GoBackSystem.h"
#include "app/modals/ModalFeature.h"
#include "app/rating/AppRatingUserDataSystem.h"
#include "app/safearea/SafeAreaSystem.h"
#include "app/sessions/AppInstallUserDataSystem.h"
#include "app/sessions/SessionFeature.h"
#include "app/startup/GateSystems.h"
#include "app/startup/QueueOnMainThreadSystem.h"
#include "app/startup/SetUpSystems.h"
#include "app/time/TimeFeature.h"
#include "app/tracking/TrackingSystems.h"
#include "app/views/AddViewFromResourcesSystem.h"
#include "launch/Games.h"
#include "model/generated/SystemGroups.h"
#include "services/ads/AdProviders.h"
#include "services/ads/SetMaxUserIdSystem.h"
#include "services/config/InitServiceConfigSystem.h"
#include "services/consent/GdprFeature.h"
#include "services/consent/PreAttUserDataSystem.h"
#include "services/consentalert/ConsentAlertFeature.h"
#include "services/haptics/HapticSystems.h"
#include "services/links/LinkFeatures.h"
#include "services/notifications/NotificationFeature.h"
#include "services/privacy/PrivacyFeature.h"
#include "services/privacy/UpdateConversionValueSystem.h"
#include "services/reachability/ReachabilityFeature.h"
#include "services/startup/AdjustSystems.h"
#include "services/startup/FirebaseFeature.h"
#include "services/startup/InitFacebookSystem.h"
#include "services/store/AppStoreService.h"
#include "services/trackers/Trackers.h"
#include "ui/audio/AudioFeature.h"
#include "ui/audio/InitAudioSystem.h"
#include "ui/camera/InitAppCameraSystem.h"
#include "ui/hud/GameUiFeature.h"
#include "ui/loading/AsyncLoadingSystem.h"
#include "ui/text/LocalizationFeature.h"
#include "ui/themes/ThemeSystems.h"

// The order is behaviour. A child may use what those before it made in their `Initialize`, and sees in the same frame
// only the changes of those before it.
AppSystems::AppSystems(Contexts& contexts, std::thread::id mainThread) {
    AppContext& app = contexts.app;
    // Set before the first child is constructed, so that every constructor and `Initialize` below
    // already finds it.
    app.areAllScenesPreloaded(true);
    // A braced list cannot be deduced as an argument of the `Add` template, so it gets a name
    // first. The type is a `std::initializer_list`, whose array lives only until this constructor
    // returns; a child that keeps the categories must copy them.
    const auto modalCategories = {ModalCategory::Screen, ModalCategory::Popup, ModalCategory::ModalPopup};

    // clang-format off
    // The app's own services.
    Add<TimeFeature>(contexts);                                         // 1
    Add<AppInstallUserDataSystem>(contexts);                            // 2
    Add<PrivacyFeature>(contexts);                                      // 3
    Add<QueueOnMainThreadSystem>(contexts, mainThread);                 // 4
    Add<LoggingSystem>(contexts);                                       // 5
    Add<InitAppConfigSystem>(contexts);                                 // 6
    Add<InitRandomSystem>(contexts);                                    // 7
    Add<InitServiceConfigSystem>(contexts);                             // 8
    Add<TargetFrameRateSystem>(contexts);                               // 9
    Add<LocalizationFeature>(contexts);                                 // 10
    // The factory itself is passed, not its result, so making the trackers is left to the system.
    // `MakeAdProvider` is passed to `AdsFeature` in the same way.
    Add<InitTrackingSystem>(contexts, MakeTrackers);                    // 11
    Add<InitAudioSystem>(contexts);                                     // 12
    Add<SafeAreaSystem>(contexts);                                      // 13
    Add<NotificationFeature>(contexts);                                 // 14
    Add<InitThemesSystem>(contexts);                                    // 15
    Add<ThemeUserDataSystem>(contexts);                                 // 16
    Add<InitAppCanvasSystem>(contexts);                                 // 17
    Add<InitAppCameraSystem>(contexts);                                 // 18
    Add<InitGameCanvasSystem>(contexts);                                // 19
    // Kept from here on; they run at their own place, once the views are made.
    app.SetDynamicLinkSystems(std::make_shared<DynamicLinkSystems>(contexts));
    // Both groups are constructed between children 19 and 20 but walked as 49 and 50. Constructors
    // from 20 on can therefore find them in the app context, while their `Initialize` still comes
    // after that of 48.
    app.SetNotificationSystems(std::make_shared<NotificationSystems>(contexts));
    Add<AppRatingUserDataSystem>(contexts);                             // 20
    Add<AdsFeature>(contexts, MakeAdProvider);                          // 21
    Add<VibrationUserDataSystem>(contexts);                             // 22
    Add<GoBackSystem>(contexts);                                        // 23
    Add<GdprFeature>(contexts);                                         // 24
    Add<AsyncLoadingSystem>(contexts);                                  // 25
    Add<InitAppStoreSystem>(contexts);                                  // 26
    Add<InitNativeUiSystem>(contexts);                                  // 27
    Add<InitAdjustSystem>(contexts);                                    // 28
    Add<InitEngineSystem>(contexts);                                    // 29
    Add<InitFacebookSystem>(contexts);                                  // 30
    Add<FirebaseFeature>(contexts);                                     // 31

    // The gates, after every step that they wait for, and what follows from them.
    Add<AllPreServicesInitializedSystem>(contexts);                     // 32
    // With 1 to 31 ahead of it, a change that one of them makes can reach the gates in the same
    // frame. A new service added behind this line would be seen by them one frame later.
    Add<AllServicesInitializedSystem>(contexts);                        // 33
    Add<TrackingConsentSystem>(contexts);                               // 34
    Add<PostServicesInitializedCallbacksSystem>(contexts);              // 35
    Add<ConsentAlertFeature>(contexts);                                 // 36
    Add<AddAdjustSessionCallbackParameterSystem>(contexts);             // 37
    Add<AddAdjustGameSwitchSessionCallbackParameterSystem>(contexts);   // 38
    Add<GetAdjustAdIdSystem>(contexts);                                 // 39
    Add<SetMaxUserIdSystem>(contexts);                                  // 40
    Add<ReachabilityFeature>(contexts);                                 // 41
    Add<SessionFeature>(contexts);                                      // 42
    Add<PreAttUserDataSystem>(contexts);                                // 43
    // Just ahead of the view barrier, so that the game's systems in 45 can see in the same frame
    // what this one changes.
    Add<AppInitializedSystem>(contexts);                                // 44

    // The game, and the views of what it has made.
    app.SetAppSystemsViewBarrier(std::make_shared<Feature>("ViewBarrier"));
    // The group is empty when it is added. The app context and the tree share the one object, so
    // systems put into it later run at this place, ahead of the modals, the views and the
    // listeners.
    Add(app.appSystemsViewBarrier().Value);                             // 45
    Add<ModalFeature>(contexts, modalCategories);                       // 46
    Add<GameUiFeature>(contexts);                                       // 47
    // Behind 45 to 47, so that what the game, the modals and the HUD ask for can get its view in
    // the same frame, before the link and notification groups run.
    Add<AddViewFromResourcesSystem>(contexts);                          // 48
    Add(app.dynamicLinkSystems().value);                                // 49
    Add(app.notificationSystems().value);                               // 50
    Add<UpdateConversionValueSystem>(contexts);                         // 51

    // The listeners hear of the frame's changes; then its one-frame requests are served and cleared away.
    app.SetAppSystemsEvents({std::make_shared<AppEventSystems>(contexts), std::make_shared<ConfigEventSystems>(contexts),
                             std::make_shared<GameStateEventSystems>(contexts),
                             std::make_shared<AudioEventSystems>(contexts), std::make_shared<GameEventSystems>(contexts)});
    // The list's order becomes the running order: app 52, config 53, game state 54, audio 55, game
    // 56. A sixth group in the list would move every later number by one.
    for (const std::shared_ptr<Feature>& events : app.appSystemsEvents().Value)
        Add(events);                                                    // 52 to 56
    // This and the next child stand behind the listeners, so that a request made by one of those
    // is still seen in this frame.
    Add<AudioFeature>(contexts);                                        // 57
    Add<TapticFeedbackSystem>(contexts);                                // 58
    // Five of the six contexts get a cleanup group. The config context has none, so a one-frame
    // component there would not be cleared by these.
    Add<AppCleanupSystems>(contexts);                                   // 59
    Add<GameCleanupSystems>(contexts);                                  // 60
    Add<GameStateCleanupSystems>(contexts);                             // 61
    Add<AudioCleanupSystems>(contexts);                                 // 62
    Add<InputCleanupSystems>(contexts);                                 // 63
    app.SetAppSystemsAfterEventsBarrier(std::make_shared<Feature>("AfterEventsBarrier"));
    // Empty and shared through the app context like the view barrier, but walked after the
    // listeners. The fold game leaves it unused: its `AfterEventsBarrierSystems` returns null.
    Add(app.appSystemsAfterEventsBarrier().Value);                      // 64
    // Last, so that both barriers are in the app context before its constructor runs, and its
    // `Initialize` follows that of the 64 others. Systems that it added to a barrier while
    // executing would first execute in the next frame, as both barriers have been walked by then.
    Add<GameSwitcherFeature>(contexts, HostedGames());                  // 65
    // clang-format on
}

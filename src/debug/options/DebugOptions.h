// What testers reach from the debug panel and the driver's `option` command. Each option changes state the way its
// owning feature does, through components, saved values and services, and adds no rule of its own. With no game
// active, the options on coins and levels do nothing, and `Currency` and `Level` read 0.
#pragma once

#include "debug/options/DebugOption.h"
#include "platform/core/Handle.h"
#include "platform/core/Signal.h"

#include <optional>
#include <span>

class SceneObject;

/// What the property-changed event of the option set carries.
struct PropertyChangedEventArgs {
    std::string PropertyName;
};

using DebugOptionsPropertyChanged = Signal<const DebugOptions&, std::string_view>;

/// The option set. One lives for the process.
class DebugOptions {
public:
    static DebugOptions& Current();

    /// Every option, grouped by category, in the panel's order.
    static std::span<const DebugOption> Options();
    /// The option of that name, or none.
    static const DebugOption* Find(std::string_view name);

    void Run(const DebugOption& option);
    int32_t Read(const DebugOption& option) const;
    /// Takes the value into the option's range first.
    void Write(const DebugOption& option, int32_t value);

    /// Tells both events that a property changed. The panel reads the numbers afresh whenever it shows them anyway.
    void OnPropertyChanged(std::string_view propertyName);
    DebugOptionsPropertyChanged PropertyChanged;
    Signal<const DebugOptions&, const PropertyChangedEventArgs&> propertyChangedArgs;

    // Challenges
    void AllChallengesAvailable();
    void AllChallengesUnlocked();
    int32_t ChallengeLevel() const;
    void ChallengeLevel(int32_t value);
    // Currency
    int32_t Currency() const;
    void Currency(int32_t value);
    void ResetCurrency();
    void AddCurrency();
    // Idle
    void ResetAllIdleStructures();
    void MaxAllStructures();
    void MaxAllBuildings();
    void MaxNextBuildings();
    void ReadyAllBuildings();
    void AlmostReadyAllBuildings();
    // Levels
    void PreviousLevel();
    void NextLevel();
    void LevelComplete();
    void LevelFail();
    int32_t Level() const;
    void Level(int32_t value);
    // Skins
    void UnlockAllSkins();
    void LockAllSkins();
    void FillProgressionSkin();
    // Ads
    void EnableAds();
    void DisableAds();
    void ShowInterstitial();
    void ShowRewardedVideo();
    void PrintAdId();
    // Firebase
    void StartCrashlyticsTester();
    void StopCrashlyticsTester();
    void PrintFirebaseMessagingToken();
    void FetchRemoteConfigNow();
    // Game Switcher
    void Unload();
    void Plyfold();
    // Gdpr
    void ForceGdprPopup();
    void RemoveForceGdprPopup();
    // Localization
    void BaseLang();
    void DoubleLengthLang();
    void KeysLang();
    void PreviousLang();
    void NextLang();
    // Max
    void ShowMediationDebugger();
    // Notifications
    void ScheduleNotification();
    // Recording
    void Record();
    // UserData
    void DeleteUserData();

    /// The tester that `StartCrashlyticsTester` made last, which may have died since.
    Handle<SceneObject> crashlyticsTester() const { return _crashlyticsTester; }

private:
    void StepLanguage(int step);

    Handle<SceneObject> _crashlyticsTester;
};

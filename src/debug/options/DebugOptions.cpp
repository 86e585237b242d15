/*
 * Holds the debug options, actions and numbers alike, as a table of rows that point to member
 * functions. A caller looks a row up with `Find` or lists them with `Options`, then passes it to
 * `Run`, `Read` or `Write`, which check its kind and call the member. The members keep almost no
 * state of their own: they change components in the shared contexts, call services or write
 * settings. Those guarded by `GameIsActive` do nothing, or read 0, while no game is active.
 */
#include "debug/options/DebugOptions.h"

#include "app/ads/AdService.h"
#include "app/canvas/ViewGameContextExtension.h"
#include "app/hosting/GameSwitcherService.h"
#include "app/time/TimeService.h"
#include "debug/panel/DebugPanel.h"
#include "debug/tester/CrashlyticsTester.h"
#include "game/level/LevelService.h"
#include "idle/IdleService.h"
#include "model/Contexts.h"
#include "platform/core/Console.h"
#include "platform/core/Global.h"
#include "platform/core/Numbers.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Settings.h"
#include "platform/vendors/AdMediationClient.h"
#include "services/consent/GdprFeature.h"
#include "services/notifications/NotificationService.h"
#include "services/remote/RemoteConfigSystems.h"
#include "ui/text/LanguageUtil.h"

namespace {

using Kind = DebugOption::Kind;
using Self = DebugOptions;
constexpr auto Action = DebugOption::Action;
// Fixed parameter types let `&Self::Level` appear twice in a row: the first use picks the const
// getter, the second the setter.
constexpr auto Number = DebugOption::Number;

// `Find` goes by name alone, whatever the category, so two rows must not share a name: the second
// could not be found. A new option needs a row here and a member of matching signature.
constexpr DebugOption Table[] = {
    Action("Challenges", "AllChallengesAvailable", &Self::AllChallengesAvailable),
    Action("Challenges", "AllChallengesUnlocked", &Self::AllChallengesUnlocked),
    Number("Challenges", "ChallengeLevel", &Self::ChallengeLevel, &Self::ChallengeLevel),
    Number("Currency", "Currency", &Self::Currency, &Self::Currency),
    Action("Currency", "ResetCurrency", &Self::ResetCurrency),
    Action("Currency", "AddCurrency", &Self::AddCurrency),
    Action("Idle", "ResetAllIdleStructures", &Self::ResetAllIdleStructures),
    Action("Idle", "MaxAllStructures", &Self::MaxAllStructures),
    Action("Idle", "MaxAllBuildings", &Self::MaxAllBuildings),
    Action("Idle", "MaxNextBuildings", &Self::MaxNextBuildings),
    Action("Idle", "ReadyAllBuildings", &Self::ReadyAllBuildings),
    Action("Idle", "AlmostReadyAllBuildings", &Self::AlmostReadyAllBuildings),
    Action("Levels", "PreviousLevel", &Self::PreviousLevel),
    Action("Levels", "NextLevel", &Self::NextLevel),
    Action("Levels", "LevelComplete", &Self::LevelComplete),
    Action("Levels", "LevelFail", &Self::LevelFail),
    Number("Levels", "Level", &Self::Level, &Self::Level),
    Action("Skins", "UnlockAllSkins", &Self::UnlockAllSkins),
    Action("Skins", "LockAllSkins", &Self::LockAllSkins),
    Action("Skins", "FillProgressionSkin", &Self::FillProgressionSkin),
    Action("Ads", "EnableAds", &Self::EnableAds),
    Action("Ads", "DisableAds", &Self::DisableAds),
    Action("Ads", "ShowInterstitial", &Self::ShowInterstitial),
    Action("Ads", "ShowRewardedVideo", &Self::ShowRewardedVideo),
    Action("Ads", "PrintAdId", &Self::PrintAdId),
    Action("Firebase", "StartCrashlyticsTester", &Self::StartCrashlyticsTester),
    Action("Firebase", "StopCrashlyticsTester", &Self::StopCrashlyticsTester),
    Action("Firebase", "PrintFirebaseMessagingToken", &Self::PrintFirebaseMessagingToken),
    Action("Firebase", "FetchRemoteConfigNow", &Self::FetchRemoteConfigNow),
    Action("Game Switcher", "Unload", &Self::Unload),
    Action("Game Switcher", "Plyfold", &Self::Plyfold),
    Action("Gdpr", "ForceGdprPopup", &Self::ForceGdprPopup),
    Action("Gdpr", "RemoveForceGdprPopup", &Self::RemoveForceGdprPopup),
    Action("Localization", "BaseLang", &Self::BaseLang),
    Action("Localization", "DoubleLengthLang", &Self::DoubleLengthLang),
    Action("Localization", "KeysLang", &Self::KeysLang),
    Action("Localization", "PreviousLang", &Self::PreviousLang),
    Action("Localization", "NextLang", &Self::NextLang),
    Action("Max", "ShowMediationDebugger", &Self::ShowMediationDebugger),
    Action("Notifications", "ScheduleNotification", &Self::ScheduleNotification),
    Action("Recording", "Record", &Self::Record),
    Action("UserData", "DeleteUserData", &Self::DeleteUserData),
};

constexpr std::string_view AdPlacement = "cheat";
constexpr int32_t AddedCurrency = 5000;
constexpr int32_t FullSkinProgress = 100;
/// How long after a press `AlmostReadyAllBuildings` makes the areas ready.
constexpr int32_t AlmostReadySeconds = 15;
constexpr double NotificationDelaySeconds = 5;

Contexts& Shared() {
    return Contexts::sharedInstance();
}

/// The game's components are gone while no game is active, and the options on coins and levels wait for one.
bool GameIsActive() {
    return Shared().app.isActiveGame();
}

// Both components are required, because `Finish` reads the maximum from the same entity that it
// raises.
std::vector<GameEntity> IdleStructures() {
    return Shared()
        .game.GetGroup(GameMatcher::AllOf(GameMatcher::IdleStructureLevel, GameMatcher::IdleStructureMaxLevel))
        .GetEntities();
}

std::vector<GameEntity> IdleBuildings() {
    return Shared()
        .game
        .GetGroup(GameMatcher::AllOf(GameMatcher::IdleStructureLevel, GameMatcher::IdleStructureMaxLevel,
                                     GameMatcher::IdleBuilding))
        .GetEntities();
}

void Finish(GameEntity structure) {
    structure.ReplaceIdleStructureLevel(structure.idleStructureMaxLevel().Value);
}

// A challenge whose state is not in `from` keeps it.
void ReplaceChallengeStates(std::initializer_list<ChallengeState> from, ChallengeState to) {
    for (GameEntity challenge : Shared().game.GetGroup(GameMatcher::ChallengeState).GetEntities())
        if (std::ranges::find(from, challenge.challengeState().Value) != from.end())
            challenge.ReplaceChallengeState(to);
}

// The language options all end here: the choice is a component of the app context, so it needs no
// active game.
void ChooseLanguage(std::string language) {
    Shared().app.ReplaceLanguage(std::move(language));
}

} // namespace

DebugOptions& DebugOptions::Current() {
    return Global<DebugOptions>();
}

std::span<const DebugOption> DebugOptions::Options() {
    return Table;
}

// The match is exact, case included. The pointer stays valid for the whole run, as the table is a
// constant, and is null for an unknown name.
const DebugOption* DebugOptions::Find(std::string_view name) {
    const auto found = std::ranges::find(Table, name, &DebugOption::name);
    return found == std::end(Table) ? nullptr : &*found;
}

void DebugOptions::Run(const DebugOption& option) {
    // A number row has a null `run`, and calling through it would be undefined.
    Require(option.kind == Kind::Action, "{} is a number, not an action.", option.name);
    (this->*option.run)();
}

int32_t DebugOptions::Read(const DebugOption& option) const {
    Require(option.kind == Kind::Number, "{} is an action, not a number.", option.name);
    return (this->*option.get)();
}

// The setter receives 1 to 2147483646, both included: 0 and -5 both arrive as 1.
void DebugOptions::Write(const DebugOption& option, int32_t value) {
    Require(option.kind == Kind::Number, "{} is an action, not a number.", option.name);
    (this->*option.set)(std::clamp(value, DebugOption::Smallest, DebugOption::Largest));
}

void DebugOptions::OnPropertyChanged(std::string_view propertyName) {
    PropertyChanged.Invoke(*this, propertyName);
    propertyChangedArgs.Invoke(*this, PropertyChangedEventArgs{std::string(propertyName)});
}

void DebugOptions::AllChallengesAvailable() {
    ReplaceChallengeStates({ChallengeState::Unavailable}, ChallengeState::Available);
}

void DebugOptions::AllChallengesUnlocked() {
    // Unavailable challenges are listed too, so this needs no earlier press of
    // `AllChallengesAvailable`.
    ReplaceChallengeStates({ChallengeState::Unavailable, ChallengeState::Available}, ChallengeState::Unlocked);
}

int32_t DebugOptions::ChallengeLevel() const {
    return LevelService::ChallengeCurrentLevel();
}

void DebugOptions::ChallengeLevel(int32_t value) {
    LevelService::ChallengeCurrentLevel(value);
}

int32_t DebugOptions::Currency() const {
    GameContext& game = Shared().game;
    // The order matters: whether the component exists is asked only of an active game, and a
    // missing one reads as 0.
    return GameIsActive() && game.hasCurrency() ? game.currency().Value : 0;
}

void DebugOptions::Currency(int32_t value) {
    if (GameIsActive())
        Shared().game.ReplaceCurrency(value);
}

void DebugOptions::ResetCurrency() {
    // Calls the setter directly: through `Write`, 0 would be raised to 1.
    Currency(0);
}

void DebugOptions::AddCurrency() {
    // The addition saturates: near the top of the range the sum stops at the largest int32_t
    // instead of overflowing. Without a currency component it starts from 0 and gives 5000.
    if (GameIsActive())
        Currency(SaturatingAdd(Currency(), AddedCurrency));
}

void DebugOptions::ResetAllIdleStructures() {
    for (GameEntity structure : IdleStructures())
        structure.ReplaceIdleStructureLevel(0);
}

void DebugOptions::MaxAllStructures() {
    std::ranges::for_each(IdleStructures(), Finish);
}

void DebugOptions::MaxAllBuildings() {
    std::ranges::for_each(IdleBuildings(), Finish);
}

void DebugOptions::MaxNextBuildings() {
    std::vector<GameEntity> unfinished = IdleBuildings();
    // Finished buildings must go first, or an island that is complete would stay the lowest and no
    // press would reach the next one.
    std::erase_if(unfinished, [](GameEntity building) {
        return building.idleStructureLevel().Value == building.idleStructureMaxLevel().Value;
    });
    if (unfinished.empty())
        return;
    const auto island = [](GameEntity building) { return building.idleBuilding().IslandIndex; };
    // With unfinished buildings on islands 2, 2 and 3, this press finishes both on island 2, and
    // the next press the one on 3.
    const int32_t first = island(*std::ranges::min_element(unfinished, {}, island));
    for (GameEntity building : unfinished)
        if (island(building) == first)
            Finish(building);
}

void DebugOptions::ReadyAllBuildings() {
    for (GameEntity area : Shared().game.GetGroup(GameMatcher::IdleArea).GetEntities())
        area.ReplaceIdleLastCollected(DateTime{});
}

void DebugOptions::AlmostReadyAllBuildings() {
    const DateTime now = TimeService::Instance().UtcNow();
    for (GameEntity area : Shared().game.GetGroup(GameMatcher::IdleArea).GetEntities()) {
        const int32_t cooldown = IdleService::GetCollectCooldownSeconds(area.idleArea().AreaIndex);
        // The time is set so that the cooldown ends 15 seconds from now. With a cooldown of 60 it
        // is 45 seconds ago; with one of 10 it is 5 seconds ahead.
        area.ReplaceIdleLastCollected(now.AddSeconds(SaturatingSubtract(AlmostReadySeconds, cooldown)));
    }
}

void DebugOptions::PreviousLevel() {
    if (GameIsActive())
        LevelService::StartPreviousLevel();
}

void DebugOptions::NextLevel() {
    if (GameIsActive())
        LevelService::StartNextLevel();
}

void DebugOptions::LevelComplete() {
    if (GameIsActive())
        Shared().game.isLevelComplete(true);
}

void DebugOptions::LevelFail() {
    if (GameIsActive())
        Shared().game.isLevelFailed(true);
}

int32_t DebugOptions::Level() const {
    GameContext& game = Shared().game;
    // Counts from 1: with 4 levels completed this reads 5. Without an active game, or without a
    // count of completed levels, it reads 0.
    return GameIsActive() && game.hasCompletedLevels() ? SaturatingAdd(game.completedLevels().Value, 1) : 0;
}

void DebugOptions::Level(int32_t value) {
    // Undoes the offset of the getter: writing 5 passes 4, the number of levels completed before
    // it.
    if (GameIsActive())
        LevelService::StartLevel(SaturatingSubtract(value, 1));
}

void DebugOptions::UnlockAllSkins() {
    for (GameEntity skin : Shared().game.GetGroup(GameMatcher::SkinId).GetEntities())
        skin.isSkinUnlocked(true);
}

// Locks each skin, whichever way it was unlocked, so it does not bring back the state before
// `UnlockAllSkins`.
void DebugOptions::LockAllSkins() {
    for (GameEntity skin : Shared().game.GetGroup(GameMatcher::SkinId).GetEntities())
        skin.isSkinUnlocked(false);
}

void DebugOptions::FillProgressionSkin() {
    if (Shared().game.hasSkinProgress())
        Shared().game.ReplaceSkinProgress(FullSkinProgress);
}

void DebugOptions::EnableAds() {
    Shared().app.areAdsDisabled(false);
}

void DebugOptions::DisableAds() {
    Shared().app.areAdsDisabled(true);
}

void DebugOptions::ShowInterstitial() {
    AdService::Instance().ShowInterstitial({}, std::string(AdPlacement));
}

void DebugOptions::ShowRewardedVideo() {
    AdService::Instance().ShowRewardedVideo({}, std::string(AdPlacement));
}

void DebugOptions::PrintAdId() {
    Console::Log("{}", AdService::Instance().AdvertisingId());
}

void DebugOptions::StartCrashlyticsTester() {
    SceneObject& tester = SceneObject::Create("CrashlyticsTester");
    tester.Add<CrashlyticsTester>();
    _crashlyticsTester = tester;
}

void DebugOptions::StopCrashlyticsTester() {
    if (_crashlyticsTester)
        _crashlyticsTester->Destroy();
}

void DebugOptions::PrintFirebaseMessagingToken() {
    AppContext& app = Shared().app;
    Console::Log("Firebase Messaging Token {}",
                 app.hasFirebaseMessagingToken() ? app.firebaseMessagingToken().Value : "");
}

void DebugOptions::FetchRemoteConfigNow() {
    InitializeFirebaseRemoteConfigSystem::FetchConfigs(TimeSpan{}, nullptr);
}

void DebugOptions::Unload() {
    Shared().app.ReplaceRequestGameSwitch("");
}

void DebugOptions::Plyfold() {
    GameSwitcherService::Instance().SwitchGame("Plyfold");
}

void DebugOptions::ForceGdprPopup() {
    Settings::SetInt(GdprFeature::ForceGdprPopupKey, 1);
}

void DebugOptions::RemoveForceGdprPopup() {
    // Deletes the key instead of writing 0, so the setting is again as if it had never been made.
    Settings::DeleteKey(GdprFeature::ForceGdprPopupKey);
}

void DebugOptions::BaseLang() {
    ChooseLanguage("base");
}

void DebugOptions::DoubleLengthLang() {
    ChooseLanguage("double-length");
}

void DebugOptions::KeysLang() {
    ChooseLanguage("keys");
}

void DebugOptions::PreviousLang() {
    StepLanguage(-1);
}

void DebugOptions::NextLang() {
    StepLanguage(1);
}

void DebugOptions::StepLanguage(int step) {
    const std::vector<std::string> languages = LanguageUtil::GetImplementedLanguages();
    // With fewer than two languages there is none to step to, and the current choice stays even if
    // it is unlisted.
    if (languages.size() < 2)
        return;
    AppContext& app = Shared().app;
    const auto found = std::ranges::find(languages, app.hasLanguage() ? app.language().Value : "");
    // A choice outside the list, or none at all, has no neighbours, so either direction goes to
    // "base".
    if (found == languages.end())
        return BaseLang();
    const auto count = static_cast<int>(languages.size());
    // Adding `count` keeps the left side of % from going negative, as its result would be too.
    // With 3 languages, a step of -1 from index 0 gives (0 - 1 + 3) % 3 = 2, and a step of 1 from
    // index 2 gives 6 % 3 = 0.
    const int next = (static_cast<int>(found - languages.begin()) + step + count) % count;
    ChooseLanguage(languages[static_cast<size_t>(next)]);
}

void DebugOptions::ShowMediationDebugger() {
    AdMediationClient::Instance().ShowDebugger();
}

void DebugOptions::ScheduleNotification() {
    const NotificationService& service = NotificationService::Instance();
    LocalNotification notification = service.CreateNotification();
    notification.Title = "Title";
    notification.Subtitle = "Subtitle";
    notification.Body = "Body";
    // Delivery is 5 seconds after the press, by the service's `Now`, not the `UtcNow` that the
    // idle areas use.
    notification.DeliveryTime = TimeService::Instance().Now().AddSeconds(NotificationDelaySeconds);
    service.ScheduleNotification(std::move(notification));
}

void DebugOptions::Record() {
    // The popup needs a game, but the panels close either way.
    if (GameIsActive())
        ViewGameContextExtension::CreateGamePopup(Shared().game, "RecordingPopup");
    DebugPanel::CloseAll();
}

void DebugOptions::DeleteUserData() {
    // Clears every setting, the one of `ForceGdprPopup` among them. The contexts are not touched
    // here, so this line leaves a running game's components as they are.
    Settings::DeleteAll();
}

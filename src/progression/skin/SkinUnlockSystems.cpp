/*
 * Unlocks skins by completed levels and by elapsed time. For timed skins, one system loads or sets
 * the moment of unlocking and saves it, and another compares it with the clock on each run. These
 * systems set the unlocked flag on the entity and leave its saving to the system that keeps the
 * unlocked list.
 */
#include "progression/skin/SkinUnlockSystems.h"

#include "app/time/TimeService.h"
#include "app/userdata/UserData.h"
#include "game/level/LevelService.h"
#include "game/skin/SkinService.h"
#include "progression/skin/SkinKeys.h"

void SkinLevelUnlockSystem::Execute(const GameEntities&) {
    // All skins are checked with "at least", so one whose level was passed earlier is caught up:
    // an order of 10 unlocks at 10 completed levels and also at 12.
    for (GameEntity skin : _game.GetGroup(GameMatcher::SkinId))
        if (skin.skinUnlockType().Value == SkinUnlockType::Level &&
            LevelService::CompletedLevels() >= skin.skinUnlockOrder().Value)
            skin.isSkinUnlocked(true);
}

void SkinTimeUnlockUserDataSystem::Initialize() {
    for (const auto& record : SkinService::GetAllSkinsByType(SkinUnlockType::Time)) {
        // For `Time` skins the unlock order is a number of seconds: 3600 means one hour after the
        // first start.
        const DateTime firstStart = TimeService::Instance().UtcNow().AddSeconds(record->UnlockOrder);
        const std::string key = SkinKeys::Current(SkinKeys::UnlockTime + record->Id);
        // The new moment is only a default, so a saved one wins and restarting does not extend the
        // wait.
        const std::string saved = Settings::GetString(key, firstStart.TicksText());
        // A time that cannot be read has passed: the player gets the skin rather than a second wait.
        const auto unlockTime = DateTime::ParseTicks(saved);
        if (!unlockTime)
            UserData::WarnChanged(key, UserData::Quoted(saved), DateTime{}.TicksText());
        // Adding the component is what triggers `Execute`, which writes the moment to the
        // settings.
        _game.GetEntityWithSkinId(record->Id).AddSkinUnlockTime(unlockTime.value_or(DateTime{}));
    }
}

void SkinTimeUnlockUserDataSystem::Execute(const GameEntities& skins) {
    for (const GameEntity& skin : skins)
        UserData::Save(SkinKeys::Current(SkinKeys::UnlockTime + skin.skinId().Value), skin.skinUnlockTime().Value);
}

// The group leaves out unlocked skins, so a skin drops out once its time has come.
SkinTimeUnlockSystem::SkinTimeUnlockSystem(Contexts& contexts)
    : System(contexts),
      _waiting(_game.GetGroup(GameMatcher::AllOf(GameMatcher::SkinUnlockTime).NoneOf(GameMatcher::SkinUnlocked))) {}

void SkinTimeUnlockSystem::Execute() {
    // Writing false changes nothing here, as the group holds only skins that are still locked. A
    // clock set back later cannot lock a skin again.
    for (GameEntity skin : _waiting)
        skin.isSkinUnlocked(TimeService::Instance().UtcNow() >= skin.skinUnlockTime().Value);
}

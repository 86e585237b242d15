/*
 * Moves skin settings from keys that start with "Game" to keys that start with the game's own
 * name. Lists are merged, while single ids are copied only where the new key has no value yet. The
 * unlocked list has to be merged before the progress skins are moved, because they are checked
 * against it.
 */
#include "progression/skin/SkinUserDataMigrationSystem.h"

#include "app/userdata/UserData.h"
#include "game/skin/SkinService.h"
#include "progression/skin/SkinIdList.h"
#include "progression/skin/SkinKeys.h"

namespace {

/// False when there is no older list.
bool CombineLegacyList(const std::string& end) {
    if (!Settings::HasKey(SkinKeys::Legacy(end)))
        return false;
    // The result is the union, with older ids first: "Bread, Tomato" and "Tomato, Onion" become
    // "Bread, Tomato, Onion".
    SkinIdList combined = SkinIdList::Load(SkinKeys::Legacy(end));
    const SkinIdList current = SkinIdList::Load(SkinKeys::Current(end));
    for (const std::string& id : current.ids())
        combined.Set(id, true);
    combined.Save(SkinKeys::Current(end));
    // Deleting the older list only after the merged one is saved keeps the ids in at least one
    // place throughout.
    Settings::DeleteKey(SkinKeys::Legacy(end));
    return true;
}

// The older key stays, so the test for the current key is what stops a later start from
// overwriting a newer choice.
void CopyLegacyIdIfAbsent(const std::string& end) {
    if (Settings::HasKey(SkinKeys::Legacy(end)) && !Settings::HasKey(SkinKeys::Current(end)))
        Settings::SetString(SkinKeys::Current(end), Settings::GetString(SkinKeys::Legacy(end)));
}

void MoveLegacyProgressSkin(const std::string& end) {
    CopyLegacyIdIfAbsent(end);
    Settings::DeleteKey(SkinKeys::Legacy(end));
    // A skin that is already unlocked needs no more progress, so its id is dropped.
    if (SkinIdList::Load(SkinKeys::Current(SkinKeys::Unlocked)).Contains(Settings::GetString(SkinKeys::Current(end))))
        Settings::DeleteKey(SkinKeys::Current(end));
}

} // namespace

void SkinUserDataMigrationSystem::Initialize() {
    // The older keys do not say which game they belong to, so a game that is not the active one
    // leaves them alone.
    if (!_app.isActiveGame())
        return;
    // The result is kept because the merge deletes the key, and the progress skins below are moved
    // only if that list existed.
    const bool hadUnlockables = CombineLegacyList(SkinKeys::Unlockable);
    CombineLegacyList(SkinKeys::Unlocked);
    CombineLegacyList(SkinKeys::Seen);
    UserData::MigrateGreater(SkinKeys::Legacy(SkinKeys::Progress), SkinKeys::Current(SkinKeys::Progress));
    if (hadUnlockables) {
        MoveLegacyProgressSkin(SkinKeys::ProgressPreviousSkin);
        MoveLegacyProgressSkin(SkinKeys::ProgressCurrentSkin);
    }
    for (const std::string& type : SkinService::GetSkinTypes()) {
        CopyLegacyIdIfAbsent(SkinKeys::PreviousSelected + type);
        CopyLegacyIdIfAbsent(SkinKeys::Selected + type);
    }
}

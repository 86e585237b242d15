#pragma once

#include "app/hosting/HostedGame.h"

/// The ends of the skins' saved keys. They follow the game's name, or "Game" in the saves of older versions.
namespace SkinKeys {

constexpr const char* Seen = ".Skin.Seen";
constexpr const char* Unlocked = ".Skin.Unlocked";
constexpr const char* Unlockable = ".Skin.Unlockable";
constexpr const char* Progress = ".Skin.Progress";
constexpr const char* ProgressCurrentSkin = ".Skin.Progress.CurrentSkin";
constexpr const char* ProgressPreviousSkin = ".Skin.Progress.PreviousSkin";
/// A type of skin follows these two.
constexpr const char* Selected = ".Skin.Selected.";
constexpr const char* PreviousSelected = ".Skin.PreviousSelected.";
/// A skin's id follows.
constexpr const char* UnlockTime = ".Skin.UnlockTime.";

inline std::string Current(const std::string& end) {
    return HostedGame::Name() + end;
}

inline std::string Legacy(const std::string& end) {
    return "Game" + end;
}

} // namespace SkinKeys

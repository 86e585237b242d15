#pragma once

#include <cstdint>
#include <string>

/// What the idle game's rules and views share. It needs the idle configuration to be loaded.
class IdleService {
public:
    /// The experience that leaves an idle level. The last configured step holds for all later levels.
    static int32_t GetRequiredExperienceForLevel(int32_t level);
    /// An area that the configuration does not cover is an error.
    static int32_t GetCollectCooldownSeconds(int32_t areaIndex);
    static int32_t GetNotificationId(int32_t area);
    /// In the player's language. Areas at the same place on different islands share a name.
    static std::string GetAreaName(int32_t area);

    /// Closes the build panel and frees the camera.
    static void ClearSelectionAndFocus();
};

#pragma once

/// How a skin is unlocked.
enum class SkinUnlockType {
    Disabled = -1,  ///< Never.
    Money,          ///< For the present skin cost of its type.
    Level,          ///< After `UnlockOrder` completed levels.
    Instagram,      ///< By following the link in its cell.
    Progress,       ///< By milestones, the wheel, chests or skin progress. Every ingredient is of this type.
    Buy,            ///< For `UnlockOrder` coins.
    Chest,          ///< As the best prize of the chest popup.
    Rewarded,       ///< For a video.
    RewardedRandom, ///< At random, for a video.
    Time,           ///< `UnlockOrder` seconds after the first start.
};

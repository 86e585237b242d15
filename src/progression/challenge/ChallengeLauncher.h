#pragma once

#include "platform/scene/Script.h"

#include <functional>

/// Starts challenges for all the cards below it, one at a time: while a video or a start is under way, it ignores
/// every further request.
class ChallengeLauncher final : public Script {
public:
    /// Starts the challenge behind a blink, and closes all screens.
    void Play(int32_t index);
    /// The same if the player watches a video to its end. `onEarned` may be empty.
    void PlayAfterVideo(int32_t index, const std::string& trigger, std::function<void()> onEarned = nullptr);

private:
    bool _isBusy = false;
};

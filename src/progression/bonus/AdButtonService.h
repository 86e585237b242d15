#pragma once

#include "ui/widgets/AdServiceUiButtonExtension.h"

namespace Plyfold::AdButtonService {

/// Shows a rewarded video on behalf of `button`, which is locked meanwhile. The callbacks end with the button.
inline void ShowRewardedAd(Handle<UiButtonBase> button, const std::string& adKey, std::function<void()> onComplete,
                           std::function<void()> onFail = nullptr) {
    AdServiceUiButtonExtension::ShowRewardedVideo(button, button, adKey, std::move(onComplete), std::move(onFail));
}

} // namespace Plyfold::AdButtonService

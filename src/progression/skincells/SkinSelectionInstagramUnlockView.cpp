#include "app/hosting/HostedGame.h"
#include "app/tracking/TrackingService.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"
#include "platform/web/UrlOpener.h"
#include "progression/skincells/SkinSelectionBase.h"
#include "ui/text/Localization.h"

/// The cell of a skin that is a gift for a visit to the game's social page.
class SkinSelectionInstagramUnlockView final : public SkinSelectionBase {
    void TryToUnlock() override {
        constexpr float SecondsToLeave = 0.5f;
        TrackingService::Instance().TrackInstagramSkinButton();
        UrlOpener::Open(contexts().app.localization().value->LinksInstagram());
        Tweens::After(HostedGame::scope(), SecondsToLeave, [skin = LinkedEntity()] {
            UnlockAndApply(skin);
        }).InRealTime();
    }
};

REGISTER_SCRIPT(SkinSelectionInstagramUnlockView);

/*
 * Unlocks skins for a rewarded video, either at any time or only once the skin is marked
 * unlockable. Both cells share UnlockForVideo, which changes the skin's entity when the video is
 * earned, and UpdateUnlocked, which picks the look. The progress cell also listens to the
 * unlockable flag, which SkinProgressView sets when the player declines a skin.
 */
#include "app/ads/AdService.h"
#include "app/hosting/HostedGame.h"
#include "platform/scene/ScriptFields.h"
#include "progression/skincells/SkinSelectionOfferView.h"
#include "progression/skinreward/SkinIconLook.h"

/// Base of the cells whose skin is won by a video.
class SkinSelectionVideoView : public SkinSelectionOfferView {
protected:
    void Bind(Fields& fields) override {
        SkinSelectionOfferView::Bind(fields);
        BIND(ShowObjects);
    }

    void UpdateUnlocked() override {
        // Unlocked is tested first, so it wins over an unlockable flag that is still set.
        const SkinIconLook look = IsUnlocked()                        ? SkinIconLook::Unlocked
                                  : LinkedEntity().isSkinUnlockable() ? SkinIconLook::Unlockable
                                                                      : SkinIconLook::Locked;
        ShowSkinIconLook(Icon(), look);
        for (const Handle<SceneObject>& object : ShowObjects)
            object->SetActive(look == SkinIconLook::Locked);
    }

    void UnlockForVideo(const std::string& placement) {
        // Bound to the link of this cell, because the answer may come after the cell has gone or
        // shows another skin.
        const std::function<void()> celebrate = Guarded(linkScope(), [this] { PlayUnlockAnimation(); });
        // Captures the entity rather than the cell, so an earned skin is unlocked even if the cell
        // no longer exists.
        const auto answer = [skin = LinkedEntity(), celebrate](bool earned) mutable {
            if (!earned)
                return;
            skin.isSkinUnlockable(false);
            UnlockAndApply(skin);
            celebrate();
        };
        AdService::Instance().ShowRewardedVideo(HostedGame::scope(), placement, answer);
    }

private:
    /// Shown while the skin is neither unlockable nor unlocked.
    std::vector<Handle<SceneObject>> ShowObjects;
};

/// The cell of a skin that a video unlocks at any time.
class SkinSelectionRewardedUnlockView final : public SkinSelectionVideoView {
    void TryToUnlock() override { UnlockForVideo("skin_unlock_rewarded"); }
};

/// The cell of a skin that is earned by progress. Once it was offered and declined, a video unlocks it here.
class SkinSelectionProgressUnlockView final : public SkinSelectionVideoView,
                                              public ISkinUnlockableListener,
                                              public ISkinUnlockableRemovedListener {
    void Link(Contexts& contexts, GameEntity entity) override {
        SkinSelectionVideoView::Link(contexts, entity);
        Listen<ISkinUnlockableListener, ISkinUnlockableRemovedListener>(this);
    }

    void OnSkinUnlockable(GameEntity) override { UpdateUnlocked(); }
    void OnSkinUnlockableRemoved(GameEntity) override { UpdateUnlocked(); }

    void UpdateUnlocked() override {
        const bool isUnlockable = LinkedEntity().isSkinUnlockable();
        // The button is there only between the two states: hidden while the skin is still locked,
        // and hidden again once it is unlocked.
        BuyButton->gameObject().SetActive(isUnlockable && !IsUnlocked());
        BuyButton->UiElement().IsEnabled(isUnlockable);
        SkinSelectionVideoView::UpdateUnlocked();
    }

    void TryToUnlock() override {
        // A tap on the tile can come while the button is hidden, so a locked skin must be turned
        // away here.
        if (LinkedEntity().isSkinUnlockable())
            UnlockForVideo("unlock_progress_skin");
    }
};

REGISTER_SCRIPT(SkinSelectionRewardedUnlockView);
REGISTER_SCRIPT(SkinSelectionProgressUnlockView);

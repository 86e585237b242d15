#pragma once

#include "ui/presenters/ModalUiScreen.h"
#include "ui/widgets/UiButton.h"

/// The title screen, which is also the pause screen. It closes when play starts or goes on.
class MainMenuView final : public ModalUiScreen,
                           public IAnyStartRoundListener,
                           public IAnyPauseRemovedListener,
                           public IAnyGdprConsentUpdatedListener,
                           public IAnyAdsDisabledListener {
public:
    void Bind(Fields& fields) override;
    void Link(Contexts& contexts, GameEntity entity) override;
    void Show(Completion onComplete) override;
    void Resume(Completion onComplete) override;
    void AddListeners() override;

    void OnAnyStartRound(GameStateEntity) override { Close(); }
    void OnAnyPauseRemoved(GameStateEntity) override { Close(); }
    void OnAnyGdprConsentUpdated(AppEntity) override { UpdateGdprReminderButton(); }
    void OnAnyAdsDisabled(AppEntity) override { GdprReminderButton->gameObject().SetActive(false); }

private:
    void OnCreated() override;
    /// Shows the reminder to a player who has opted out, sliding it in from above after a while.
    void UpdateGdprReminderButton();
    void Play();
    void OpenSocialPage();

    Handle<UiButton> PlayButton, GdprReminderButton;
    Handle<UiImageButton> SettingsButton, RateButton, InstagramButton;
    Tween _gdprReminderButtonTween;
    Vector2 _initialGdprReminderButtonPosition;
};

/*
 * Redraws the settings rows from four context callbacks: sound and vibration each have one for the
 * flag being set and one for it being removed, so a flip in either direction reaches its switch.
 */
#pragma once

#include "platform/canvas/Image.h"
#include "ui/presenters/ModalUiScreen.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiSwitch.h"

/// Sound, vibration, rating and privacy. A row's button changes the setting, and its switch only follows.
class SettingsScreenView final : public ModalUiScreen,
                                 public IAnyMutedListener,
                                 public IAnyMutedRemovedListener,
                                 public IAnyVibrationEnabledListener,
                                 public IAnyVibrationEnabledRemovedListener {
public:
    void Bind(Fields& fields) override;
    void Link(Contexts& contexts, GameEntity entity) override;
    void Show(Completion onComplete) override;
    void AddListeners() override;

    // The flag says muted while the switch says sound, so the values are crossed: setting the flag
    // turns the switch off, and removing it turns the switch on.
    void OnAnyMuted(AudioEntity) override { ShowSound(false, true); }
    void OnAnyMutedRemoved(AudioEntity) override { ShowSound(true, true); }
    void OnAnyVibrationEnabled(AppEntity) override { VibrationSwitch->SetIsToggled(true, true); }
    void OnAnyVibrationEnabledRemoved(AppEntity) override { VibrationSwitch->SetIsToggled(false, true); }

private:
    void OnCreated() override;
    /// The sound row's switch, and its icon with it.
    void ShowSound(bool isOn, bool isAnimated);
    void ToggleSound();
    void ToggleVibration();

    Handle<UiButton> SoundButton, VibrationButton, RateButton, GdprButton;
    Handle<UiSwitch> SoundSwitch, VibrationSwitch;
    Handle<Image> SoundIcon;
    // The first is taken from the icon in `OnCreated`, the second is bound as a field.
    Resource<Sprite> _soundSprite, _mutedSprite;
};

/*
 * Runs the settings screen as a loop through the contexts: a tap flips a value there, and the
 * listeners registered in `Link` move the switch and the icon to match. `Link` also draws the
 * first state, and `Show` adds a staggered slide of the rows to the presenter's own transition.
 */
#include "ui/menus/SettingsScreenView.h"

#include "app/canvas/ViewGameContextExtension.h"
#include "app/rating/AppRating.h"
#include "app/tracking/TrackingService.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"

REGISTER_SCRIPT(SettingsScreenView);

namespace {

/// Moves a row from beyond the right edge to the middle, `start` seconds into `show`.
void SlideRowIn(RectTransform& row, const TweenSequence& show, float start) {
    constexpr float Outside = 1.5f, Middle = 0.5f, Seconds = 0.5f;
    // Both anchors get the same x and the same tween, so the row travels without stretching; y is
    // read back and stays as it was.
    row.anchorMin({Outside, row.anchorMin().y});
    row.anchorMax({Outside, row.anchorMax().y});
    show.Insert(start, Tweens::AnchorMinX(row, Middle, Seconds).Eased(Ease::OutBack));
    show.Insert(start, Tweens::AnchorMaxX(row, Middle, Seconds).Eased(Ease::OutBack));
    // An interrupted show must not strand the row.
    show.OnKill(Guarded(row, [&row] {
        row.anchorMin({Middle, row.anchorMin().y});
        row.anchorMax({Middle, row.anchorMax().y});
    }));
}

void TrackSetting(const char* button, bool on) {
    TrackingService::Instance().TrackButtonClicked(button, on ? "on" : "off");
}

} // namespace

void SettingsScreenView::Bind(Fields& fields) {
    BIND(SoundButton, SoundSwitch, SoundIcon, VibrationButton, VibrationSwitch, RateButton, GdprButton, _mutedSprite);
}

void SettingsScreenView::OnCreated() {
    // The sprite that the icon starts with is the one for sound on. It has to be read before the
    // first `ShowSound`, which may replace it.
    _soundSprite = SoundIcon->sprite();
}

void SettingsScreenView::ShowSound(bool isOn, bool isAnimated) {
    SoundSwitch->SetIsToggled(isOn, isAnimated);
    SoundIcon->sprite(isOn ? _soundSprite : _mutedSprite);
}

void SettingsScreenView::Link(Contexts& contexts, GameEntity entity) {
    ModalUiScreen::Link(contexts, entity);
    Listen<IAnyMutedListener, IAnyMutedRemovedListener, IAnyVibrationEnabledListener,
           IAnyVibrationEnabledRemovedListener>(this);
    // The present state is drawn at once, without animation; later changes come through the
    // listeners, with animation.
    ShowSound(!contexts.audio.isMuted(), false);
    VibrationSwitch->SetIsToggled(contexts.app.isVibrationEnabled(), false);
    GdprButton->gameObject().SetActive(contexts.app.isUserAffectedByGdpr() || contexts.app.isUserAffectedByCcpa());
}

void SettingsScreenView::Show(Completion onComplete) {
    constexpr float StaggerSeconds = 0.03f;
    // The base call comes first because it starts the show: until then `ShowTween` returns an
    // empty sequence.
    ModalUiScreen::Show(std::move(onComplete));
    float start = 0;
    for (const Handle<UiButton>& row : {SoundButton, VibrationButton, RateButton, GdprButton}) {
        SlideRowIn(RectTransform::Of(*row), UiScreen().ShowTween(), start);
        // The rows start at 0, 0.03, 0.06 and 0.09 seconds, so the last one settles at 0.59. The
        // buttons respond only when the whole sequence has completed.
        start += StaggerSeconds;
    }
}

void SettingsScreenView::AddListeners() {
    OnClick(SoundButton, [this] { ToggleSound(); });
    OnClick(VibrationButton, [this] { ToggleVibration(); });
    OnClick(RateButton, &AppRating::Rate);
    OnClick(GdprButton, [this] { ViewGameContextExtension::CreateGamePopup(contexts().game, "GdprOptOutPopup"); });
}

void SettingsScreenView::ToggleSound() {
    AudioContext& audio = contexts().audio;
    audio.isMuted(!audio.isMuted());
    // Read after the flip and inverted: going from muted to not muted is reported as "on".
    TrackSetting("sound", !audio.isMuted());
}

void SettingsScreenView::ToggleVibration() {
    AppContext& app = contexts().app;
    app.isVibrationEnabled(!app.isVibrationEnabled());
    TrackSetting("vibration", app.isVibrationEnabled());
    // Only switching on is confirmed by a buzz; after switching off there must be none.
    if (app.isVibrationEnabled())
        app.CreateEntity().AddTapticNotificationFeedback(NotificationFeedback::Success);
}

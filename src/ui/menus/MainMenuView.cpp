/*
 * Runs the title screen: a breathing play button, the ways to other screens, and a privacy
 * reminder that slides in. Play only changes the game state, and the listeners registered in Link
 * close the screen in answer. The reminder is worked out again on Show, on Resume and when consent
 * changes, from the position that OnCreated saved.
 */
#include "ui/menus/MainMenuView.h"

#include "app/canvas/ViewGameContextExtension.h"
#include "app/rating/AppRating.h"
#include "app/safearea/SafeAreaUtil.h"
#include "app/tracking/TrackingService.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"
#include "platform/web/UrlOpener.h"
#include "ui/text/Localization.h"

REGISTER_SCRIPT(MainMenuView);

namespace {

// Kept outside the view, so that a menu created later does not count as the first again.
struct MainMenuHistory {
    bool isFirstShow = true;
};

// One refusal of the two is enough. Either status may be absent, so its presence is tested before
// its value is read.
bool HasOptedOut(AppContext& app) {
    return (app.hasGdprAdvertising() && app.gdprAdvertising().Value == GdprStatus::OptOut) ||
           (app.hasGdprAnalytics() && app.gdprAnalytics().Value == GdprStatus::OptOut);
}

} // namespace

void MainMenuView::Bind(Fields& fields) {
    BIND(PlayButton, SettingsButton, RateButton, InstagramButton, GdprReminderButton);
}

void MainMenuView::Link(Contexts& contexts, GameEntity entity) {
    constexpr float SmallestScale = 0.95f, BreathSeconds = 0.6f;
    ModalUiScreen::Link(contexts, entity);
    Listen<IAnyGdprConsentUpdatedListener, IAnyAdsDisabledListener, IAnyStartRoundListener, IAnyPauseRemovedListener>(
        this);
    // The tween starts from the scale set here, so the button swings between 0.95 and 1, taking
    // 0.6 seconds each way.
    PlayButton->transform().localScale(Vector3(SmallestScale));
    Tweens::Scale(PlayButton->transform(), 1.0f, BreathSeconds)
        .Eased(Ease::InOutSine)
        .Yoyo()
        .Ambient()
        .OwnedBy(linkScope());
}

void MainMenuView::Show(Completion onComplete) {
    ModalUiScreen::Show(std::move(onComplete));
    UpdateGdprReminderButton();
    // The first one takes over from the splash, with nothing to slide in over.
    if (std::exchange(Global<MainMenuHistory>().isFirstShow, false))
        UiScreen().ShowTween().Complete();
    contexts().app.isGameReady(true);
}

void MainMenuView::Resume(Completion onComplete) {
    ModalUiScreen::Resume(std::move(onComplete));
    UpdateGdprReminderButton();
}

void MainMenuView::AddListeners() {
    using namespace ViewGameContextExtension;
    OnClick(PlayButton, [this] { Play(); });
    OnClick(SettingsButton, [this] { CreateGameScreen(contexts().game, "SettingsScreen"); });
    OnClick(RateButton, &AppRating::Rate);
    OnClick(GdprReminderButton, [this] { CreateGamePopup(contexts().game, "GdprOptOutPopup"); });
    OnClick(InstagramButton, [this] { OpenSocialPage(); });
}

void MainMenuView::OnCreated() {
    // The slide moves the button, so its place in the layout is read before the first one starts.
    _initialGdprReminderButtonPosition = RectTransform::Of(*GdprReminderButton).anchoredPosition();
}

void MainMenuView::UpdateGdprReminderButton() {
    constexpr float DelaySeconds = 3, SlideSeconds = 2;
    AppContext& app = contexts().app;
    GdprReminderButton->gameObject().SetActive(!app.areAdsDisabled() && HasOptedOut(app));

    RectTransform& reminder = RectTransform::Of(*GdprReminderButton);
    // The x is already the final one, so the reminder moves only vertically. It waits 3 seconds
    // and slides for 2, arriving after 5.
    reminder.anchoredPosition(
        Vector2(_initialGdprReminderButtonPosition.x, SafeAreaUtil::CalculatePhysicalHeight(app.safeArea().Top)));
    // An earlier slide may still be waiting or running, and would move the button along with the
    // new one.
    _gdprReminderButtonTween.Kill();
    _gdprReminderButtonTween = Tweens::AnchoredMove(reminder, _initialGdprReminderButtonPosition, SlideSeconds)
                                   .Delayed(DelaySeconds)
                                   .OwnedBy(linkScope());
}

void MainMenuView::Play() {
    // When the menu was opened as a pause, clearing the flag resumes the round; otherwise a new
    // one is started.
    GameStateContext& state = contexts().gameState;
    if (state.isPause())
        state.isPause(false);
    else
        state.isStartRound(true);
}

void MainMenuView::OpenSocialPage() {
    TrackingService::Instance().TrackButtonClicked("instagram", std::nullopt);
    UrlOpener::Open(contexts().app.localization().value->LinksInstagram());
}

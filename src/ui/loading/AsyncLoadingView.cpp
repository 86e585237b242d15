/*
 * Runs the loading overlay from its link until the wait is over. Link sets the plain look first,
 * then lets FadeIn hide it again and OfferCloseButtonLater schedule the button, if the request
 * asks for them. Both the end of the wait and a tap on the button reach Close through the removal
 * of AsyncLoading.
 */
#include "ui/loading/AsyncLoadingView.h"

#include "app/time/TimeService.h"
#include "app/util/ColorExtension.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"
#include "ui/presenters/GoBackList.h"

REGISTER_SCRIPT(AsyncLoadingView);

void AsyncLoadingView::Bind(Fields& fields) {
    BIND(Inner, Outer, CloseButton, Background, RotationVector);
}

void AsyncLoadingView::Link(Contexts& contexts, GameEntity entity) {
    EngineView::Link(contexts, entity);
    const AppEntity request = contexts.app.asyncLoadingEntity();
    // The wait may have ended earlier in the very pass that asked for this view.
    if (!request)
        return Close();

    Listen<IAnyAsyncLoadingRemovedListener>(this);
    // The tap only clears the flag; OnAnyAsyncLoadingRemoved then closes the view.
    CloseButton->AddClickListener(linkScope(), [&app = contexts.app] { app.isAsyncLoading(false); });
    CloseButton->gameObject().SetActive(false);
    UpdateState();
    // Follows UpdateState, which sets the colours of both parts, so that the alpha given here is
    // the one that stays.
    ShowSpinner(true, 1);
    Background->Color(theme().AsyncLoadingBackground().Color);
    if (request.isAsyncLoadingFadeIn())
        FadeIn();
    if (request.isCancelable())
        OfferCloseButtonLater();
    // The empty handler stays on the list until OnDestroyed removes it.
    GoBackList::Add(*this, [] {});
}

void AsyncLoadingView::OnDestroyed(GameEntity entity) {
    EngineView::OnDestroyed(entity);
    GoBackList::Remove(this);
}

void AsyncLoadingView::OnAnyAsyncLoadingRemoved(AppEntity) {
    // Another wait may have begun by the time this arrives, and the overlay then stays up for it.
    if (!contexts().app.isAsyncLoading())
        Close();
}

void AsyncLoadingView::OnFrame() {
    Transform& spinner = Outer->transform();
    // At 90 degrees a second, a frame of 0.02 seconds adds a turn of 1.8 degrees. Normalizing
    // keeps rounding errors from building up over many frames.
    spinner.localRotation(
        glm::normalize(spinner.localRotation() * Euler(RotationVector * TimeService::Instance().DeltaTime())));
}

void AsyncLoadingView::UpdateState() {
    if (!isThemeable())
        return;
    Inner->Color(theme().AsyncLoadingInnerColor());
    Outer->Color(theme().AsyncLoadingOuterColor());
}

void AsyncLoadingView::ShowSpinner(bool shown, float alpha) {
    for (const Handle<UiImage>& part : {Inner, Outer}) {
        part->gameObject().SetActive(shown);
        part->Alpha(alpha);
    }
}

void AsyncLoadingView::FadeIn() {
    constexpr float SpinnerSeconds = 0.5f;
    ShowSpinner(false, 0);
    Background->Alpha(0);
    // The background reaches its colour first; only then is the spinner switched on, still
    // transparent, and its two parts fade in together.
    Tweens::Sequence(linkScope())
        .Append(Tweens::Tint(Background->Image->Image, theme().AsyncLoadingBackground().Color,
                             theme().AsyncLoadingFadeInDuration()))
        .Call([this] { ShowSpinner(true, 0); })
        .Append(Tweens::Fade(Inner->Image, 1, SpinnerSeconds))
        .Join(Tweens::Fade(Outer->Image, 1, SpinnerSeconds));
}

void AsyncLoadingView::OfferCloseButtonLater() {
    constexpr float PatienceSeconds = 7, FadeSeconds = 1;
    // It comes up unseen in the theme's button colour, and settles into the colour that it has now.
    const Color shown = ColorExtension::WithA(CloseButton->Image->Color(), 1);
    // A sequence apart from FadeIn's, so the 7 seconds count from Link. The button is fully shown
    // after 8.
    Tweens::Sequence(linkScope())
        .Wait(PatienceSeconds)
        .Call([this] {
            CloseButton->gameObject().SetActive(true);
            CloseButton->Image->Color(ColorExtension::WithA(theme().UiImageButton().UpColor, 0));
        })
        .Append(Tweens::Tint(CloseButton->Image->Image, shown, FadeSeconds));
}

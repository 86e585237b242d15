/*
 * Gives prize popups their common opening and exit: each helper sets a starting value at once and
 * adds the tween away from it to the caller's timeline.
 */
#include "progression/unlock/PrizePopup.h"

#include "app/canvas/ViewGameContextExtension.h"
#include "app/hosting/HostedGame.h"
#include "platform/tween/Tweens.h"

void PrizePopup::OnDestroyed(GameEntity entity) {
    _openScope.Reset();
    ModalUiPopup::OnDestroyed(entity);
}

void PrizePopup::ContinueToLevelComplete() {
    _openScope.Reset();
    ViewGameContextExtension::CreateGamePopup(contexts().game, HostedGame::Name() + " LevelCompletePopup",
                                              /*isPooled=*/true);
    Close();
}

void PrizePopup::GrowIn(const TweenSequence& timeline, Handle<LayoutElement> element) {
    // The target height is read before the next line sets it to 0; the other way round, the
    // element would grow to nothing.
    timeline.Insert(0, Tweens::PreferredSize(element, element->preferredSize(), GrowSeconds));
    element->preferredHeight(0);
}

void PrizePopup::FadeIn(const TweenSequence& timeline, Handle<CanvasGroup> group, float at) {
    group->alpha(0);
    timeline.Insert(at, Tweens::Fade(group, 1, FadeSeconds));
}

void PrizePopup::AllowDeclining(const TweenSequence& timeline, Handle<UiButton> button, Handle<CanvasGroup> group) {
    constexpr float ShowsAt = 2, AnswersAt = 3;
    FadeIn(timeline, group, ShowsAt);
    // Locked from the start, as the button begins to show at 2 seconds but answers only from 3.
    button->IsInteractable = false;
    timeline.CallAt(AnswersAt, [button] { button->IsInteractable = true; });
}

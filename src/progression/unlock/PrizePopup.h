#pragma once

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/LayoutElement.h"
#include "platform/tween/TweenSequence.h"
#include "ui/presenters/ModalUiPopup.h"
#include "ui/widgets/UiButton.h"

/// Base of the popups that offer a prize between a win and its level-complete popup.
class PrizePopup : public ModalUiPopup {
public:
    void OnDestroyed(GameEntity entity) override;

protected:
    static constexpr float GrowSeconds = 0.3f, FadeSeconds = 0.5f;

    /// Closes this popup and opens the two-button level-complete popup.
    void ContinueToLevelComplete();

    /// Ends as soon as the popup is told to close, so a late answer to a video finds nothing to act on.
    Lifetime openScope() const { return _openScope; }

    /// Takes the element's height away, and gives it back from the start of `timeline`.
    static void GrowIn(const TweenSequence& timeline, Handle<LayoutElement> element);
    static void FadeIn(const TweenSequence& timeline, Handle<CanvasGroup> group, float at = 0);
    /// The way past an offer shows, and then answers, only once the offer has had its moment.
    static void AllowDeclining(const TweenSequence& timeline, Handle<UiButton> button, Handle<CanvasGroup> group);

private:
    Scope _openScope;
};

/*
 * Builds a timeline by hiding parts at once and inserting their appearance at fixed times. `Rise`
 * and `Pop` rest on `FadeIn`, which rests on `Conceal`. `Begin` has to come first, since it
 * replaces the sequence that the other calls insert into.
 */
#include "progression/levelend/Entrance.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/tween/Tweens.h"

void Entrance::Begin(Lifetime owner) {
    Kill();
    _showTween = Tweens::Sequence(owner);
}

Handle<CanvasGroup> Entrance::Conceal(const Script& part) {
    // Reuses the element's group if it has one, so repeated calls do not pile up components.
    Handle<CanvasGroup> group = part.gameObject().Get<CanvasGroup>();
    if (!group)
        group = part.gameObject().Add<CanvasGroup>();
    group->alpha(0);
    group->blocksRaycasts(false);
    return group;
}

void Entrance::FadeIn(float at, const Script& part, float seconds) {
    const Handle<CanvasGroup> group = Conceal(part);
    // Taps are let through when the fade starts, not when it ends.
    Call(at, [group] { group->blocksRaycasts(true); });
    Play(at, Tweens::Fade(group, 1, seconds));
}

void Entrance::Rise(float at, const Script& part, float fadeSeconds) {
    constexpr float Distance = 50;
    RectTransform& element = RectTransform::Of(part);
    // Asked before the element is lowered. With a rest of 120 it starts at 70, and if that rise is
    // cut short at 90, the next one still starts at 70.
    const float rest = RestingHeight(element);
    element.anchoredPosition({element.anchoredPosition().x, rest - Distance});
    FadeIn(at, part, fadeSeconds);
    Play(at, Tweens::AnchoredMoveY(element, rest, Slow));
}

void Entrance::Pop(float at, const Script& part, float fadeSeconds) {
    constexpr float Amount = 0.1f;
    FadeIn(at, part, fadeSeconds);
    Wobble(at, part, Amount);
}

void Entrance::Wobble(float at, const Script& part, float amount) {
    // The last one may have been cut short.
    part.transform().localScale(Vector3(1));
    Play(at, Tweens::PunchScale(part.transform(), {amount, amount, 0}, Slow, {.vibrato = 7}));
}

void Entrance::Enable(float at, Handle<UiButtonBase> button) {
    button->IsInteractable = false;
    Call(at, [button] { button->IsInteractable = true; });
}

float Entrance::RestingHeight(RectTransform& element) {
    for (const auto& [known, height] : _restingHeights)
        if (known.get() == &element)
            return height;
    return _restingHeights.emplace_back(element, element.anchoredPosition().y).second;
}

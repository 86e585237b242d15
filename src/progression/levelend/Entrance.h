#pragma once

#include "platform/canvas/RectTransform.h"
#include "platform/tween/TweenSequence.h"
#include "ui/widgets/UiButtonBase.h"

/// The timeline on which the parts of a reward appear, one after another:
///
///     _entrance.Begin(linkScope());
///     _entrance.FadeIn(0.3f, *Emoji);
///     _entrance.Rise(0.4f, *Title);
///
/// A part is any script on the element meant. Each call hides it now, from the eye and the pointer, and shows it `at`
/// so many seconds after `Begin`.
class Entrance {
public:
    static constexpr float Slow = 0.5f, Quick = 0.25f;

    /// Ends the last timeline and starts an empty one.
    void Begin(Lifetime owner);
    void Kill() { _showTween.Kill(); }

    /// Only hides it, for a later timeline to show. Answers the group that does so.
    static Handle<CanvasGroup> Conceal(const Script& part);

    void FadeIn(float at, const Script& part, float seconds = Slow);
    /// Fades it in while it rises to where its template put it. No layout group may place it.
    void Rise(float at, const Script& part, float fadeSeconds = Slow);
    /// Fades it in with a wobble.
    void Pop(float at, const Script& part, float fadeSeconds = Quick);
    /// The wobble alone, by `amount` of its size.
    void Wobble(float at, const Script& part, float amount);
    /// The button does not answer until then.
    void Enable(float at, Handle<UiButtonBase> button);

    void Play(float at, Tween tween) { _showTween.Insert(at, tween); }
    void Call(float at, Tween::Callback callback) { _showTween.CallAt(at, std::move(callback)); }

private:
    /// Its anchored y when it was first asked for, which a rise that is cut short does not change.
    float RestingHeight(RectTransform& element);

    TweenSequence _showTween;
    std::vector<std::pair<Handle<RectTransform>, float>> _restingHeights;
};

#pragma once

#include "platform/tween/Tween.h"

/// A tween that plays others at set times; `Tweens::Sequence` makes one. It takes its steps over: they run on its
/// clock, a step's own delay moves it later, and their kill callbacks run when it ends. A step whose target is gone
/// is left out while the rest goes on. In one chain, the steps come before the settings.
class TweenSequence : public Tween {
public:
    TweenSequence() = default;

    /// Plays `step` after everything so far.
    TweenSequence Append(Tween step) const;
    /// Plays `step` from the moment at which the last appended step begins.
    TweenSequence Join(Tween step) const;
    /// Plays `step` from `time` seconds into the sequence.
    TweenSequence Insert(float time, Tween step) const;
    /// Adds a pause after everything so far.
    TweenSequence Wait(float seconds) const;
    /// Runs `callback` after everything so far, on each forward pass.
    TweenSequence Call(Callback callback) const;
    /// Runs `callback` `time` seconds into each forward pass.
    TweenSequence CallAt(float time, Callback callback) const;

private:
    friend class Tweens;
    class Timeline;

    explicit TweenSequence(Lifetime owner);

    Timeline* timeline() const;
    TweenSequence Place(double time, Tween step) const;
};

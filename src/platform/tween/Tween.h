#pragma once

#include "platform/core/Handle.h"
#include "platform/tween/Ease.h"

class TweenNode;

/// A weak handle to a running motion, made by the functions of `Tweens`. The motion plays whether or not a handle is
/// kept. Every operation on one that has ended, or on a default one, does nothing, also from its own callbacks.
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr int Endless = -1;

    Tween() = default;

    // Settings. Give them right after making the tween, and before it goes into a sequence.

    /// The default is `Ease::OutQuad`; for a sequence or a punch, `Ease::Linear`.
    Tween Eased(Ease ease) const;
    Tween Eased(AnimationCurve curve) const;
    Tween Eased(EaseFunction function) const;
    /// Waits before the first pass.
    Tween Delayed(float seconds) const;
    /// Plays `passes` times, each from the start.
    Tween Looped(int passes = Endless) const;
    /// Plays `passes` times, every second one backwards.
    Tween Yoyo(int passes = Endless) const;
    /// Ignores the time scale.
    Tween InRealTime() const;
    /// Steps on the clock of motion that nobody follows (`Time::ambientRate`): for scenery, breathing and glints, and
    /// never for what answers the player or shows the game's moves.
    Tween Ambient() const;
    /// Stands still until `Play`.
    Tween Paused() const;
    /// Makes the tween end silently with `owner` as well as with its target, so that its callbacks may capture either.
    Tween OwnedBy(Lifetime owner) const;
    /// Adds a callback for when the end is reached.
    Tween OnComplete(Callback callback) const;
    /// Adds a callback for when the tween is killed, or after it has completed: the place to put things back.
    Tween OnKill(Callback callback) const;

    // Controls.

    void Play() const;
    /// Shows the moment `seconds` after the delay, without running callbacks. A paused tween stays, even at its end.
    void Seek(float seconds) const;
    /// Ends the tween where it stands, and runs its kill callbacks at once.
    void Kill() const;
    /// Plays all that is left at once, callbacks included. An endless tween is only killed.
    void Complete() const;

    /// Whether it has not ended yet; it may be waiting or paused.
    bool active() const { return node() != nullptr; }
    /// The seconds of all passes together, without the delay; 0 once it has ended.
    float duration() const;

protected:
    explicit Tween(TweenNode& node);

    /// Null once the tween has ended.
    TweenNode* node() const;

private:
    friend class TweenRunner;
    friend class TweenSequence;
    friend class Tweens;

    template <class Action>
    Tween IfActive(Action action) const;

    Handle<TweenNode> _node;
};

/*
 * Turns elapsed time into a pass and a moment within it, which the derived class shows. Advance
 * moves the clock and MoveTo finds the pass; Complete and Kill meet in End, which runs the signals
 * once.
 */
#include "platform/tween/TweenNode.h"

#include "platform/core/ErrorBoundary.h"

#include <limits>

double TweenNode::totalDuration() const {
    // Infinity keeps the comparisons in Advance and MoveTo false, so an endless tween never
    // reaches an end.
    return endless() ? std::numeric_limits<double>::infinity() : _duration * settings.passes;
}

void TweenNode::Listen(Signal<>& signal, Tween::Callback callback) {
    if (callback)
        signal.Add(Lifetime::Forever(), [this, callback = std::move(callback)] {
            // This asks held and not alive, because End has already marked the node as ended when
            // it runs the signals.
            if (held())
                ErrorBoundary::Run(callback);
        });
}

void TweenNode::Advance(float seconds) {
    _elapsed += seconds;
    const double position = _elapsed - settings.delay;
    if (position >= totalDuration())
        Complete();
    else if (position >= 0) {
        const bool stepping = std::exchange(_stepping, true);
        MoveTo(position, Callbacks::Run);
        _stepping = stepping;
    }
}

void TweenNode::Seek(double position) {
    position = std::min(std::max(0.0, position), totalDuration());
    _elapsed = settings.delay + position;
    MoveTo(position, Callbacks::Skip);
}

void TweenNode::Complete() {
    if (!endless())
        MoveTo(totalDuration(), Callbacks::Run);
    End(!endless());
}

void TweenNode::Kill() {
    End(false);
}

void TweenNode::End(bool reachedEnd) {
    if (!alive())
        return;
    // Set before the signals run, so that a callback that kills this tween again returns at the
    // check above.
    _ended = true;
    if (reachedEnd)
        completed.Invoke();
    KillSteps();
    killed.Invoke();
}

int64_t TweenNode::PassAt(double position) const {
    // A zero duration goes straight to the last pass, which also avoids dividing by it.
    if (settings.passes == 1 || _duration == 0)
        return endless() ? 0 : settings.passes - 1;
    const auto pass = static_cast<int64_t>(position / _duration);
    // At the very end the division gives one pass too many: 3 passes of 2 seconds at position 6
    // give 3, held to 2.
    return endless() ? pass : std::min<int64_t>(pass, settings.passes - 1);
}

void TweenNode::MoveTo(double position, Callbacks callbacks) {
    const int64_t pass = PassAt(position);
    // The pass being left is shown at its end first. Only a forward pass then rewinds, as a
    // backward one goes on from there.
    if (pass > _pass) {
        // Whole passes that a long frame jumps over are not played, so that a frame's work has a bound.
        Show(IsBackwards(std::exchange(_pass, pass)) ? 0 : _duration, callbacks);
        if (alive() && !IsBackwards(pass))
            Rewind();
        if (!alive())
            return;
    }
    _pass = pass;
    const double time = position >= totalDuration() ? _duration : pass == 0 ? position : position - pass * _duration;
    Show(IsBackwards(pass) ? _duration - time : time, callbacks);
}

void TweenNode::Reset() {
    _pass = 0;
    Rewind();
}

float TweenNode::Progress(double time) const {
    if (const Ease* ease = std::get_if<Ease>(&settings.ease))
        return time >= _duration ? 1 : Evaluate(*ease, static_cast<float>(time / _duration));
    const auto& function = std::get<EaseFunction>(settings.ease);
    return _duration == 0 ? 1 : function(static_cast<float>(time), static_cast<float>(_duration));
}

#pragma once

#include "platform/core/Signal.h"
#include "platform/tween/Tween.h"

#include <variant>

class RectTransform;

/// What a `Tween` points to: the clock, loops and ending that all kinds share. Only this folder includes it.
/// An ended node stays in memory until the runner's next sweep, so any callback may end any tween.
class TweenNode : public Tracked {
public:
    struct Settings {
        std::variant<Ease, EaseFunction> ease = Ease::Linear;
        Lifetime owner = Lifetime::Forever();
        float delay = 0;
        int passes = 1;
        bool yoyo = false;
        bool realTime = false;
        bool ambient = false;
        bool paused = false;
        /// The element that it places, if it places one.
        const RectTransform* placed = nullptr;
    };

    /// Whether the callbacks that a move passes are run.
    enum class Callbacks { Run, Skip };

    Settings settings;
    Signal<> completed, killed;

    TweenNode(Lifetime target, float duration) : _duration(std::max(0.0f, duration)), _target(target) {}
    virtual ~TweenNode() = default;

    bool alive() const { return !_ended && held(); }
    bool BelongsTo(Lifetime lifetime) const { return _target == lifetime || settings.owner == lifetime; }
    bool endless() const { return settings.passes == Tween::Endless; }
    double totalDuration() const;

    /// Adds `callback` to one of this node's signals. What it throws is reported, and ends nothing.
    void Listen(Signal<>& signal, Tween::Callback callback);

    /// Lets `seconds` pass, and ends the tween when its time is up.
    void Advance(float seconds);
    void Seek(double position);
    void Complete();
    void Kill();

    /// Shows the moment `position` seconds after the delay.
    void MoveTo(double position, Callbacks callbacks);
    /// Goes back to before the first pass.
    void Reset();

protected:
    /// Shows the moment `time` of one pass.
    virtual void Show(double time, Callbacks callbacks) = 0;
    /// Puts back what a pass has changed.
    virtual void Rewind() = 0;
    virtual void KillSteps() {}

    /// The eased progress at the moment `time` of one pass.
    float Progress(double time) const;
    /// Whether the moment shown is a step of the clock, which a later one may stand for, and not a seek or the end.
    bool stepping() const { return _stepping; }

    /// Of one pass.
    double _duration;

private:
    bool held() const { return _target.alive() && settings.owner.alive(); }
    bool IsBackwards(int64_t pass) const { return settings.yoyo && pass % 2 == 1; }
    int64_t PassAt(double position) const;
    void End(bool reachedEnd);

    Lifetime _target;
    /// Since the tween was made, the delay included.
    double _elapsed = 0;
    int64_t _pass = 0;
    bool _ended = false;
    bool _stepping = false;
};

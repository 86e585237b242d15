/*
 * A sequence is a tween whose node, the Timeline, owns other nodes and moves them by its own
 * clock. Place takes a step out of the runner and gives it to the Timeline, which keeps the steps
 * sorted by start. Showing a moment first takes back the steps that lie after it, then plays those
 * that have begun.
 */
#include "platform/tween/TweenSequence.h"

#include "platform/core/Error.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/Tweens.h"

class TweenSequence::Timeline final : public TweenNode {
public:
    explicit Timeline(Lifetime owner) : TweenNode(owner, 0) {}

    /// Where `Join` puts a step.
    double lastAppendedAt = 0;

    double end() const { return _duration; }
    void Extend(double seconds) { _duration += seconds; }

    void Add(double time, std::unique_ptr<TweenNode> node) {
        // The delay is folded into the start here, once, since steps are moved by MoveTo, which
        // knows no delay. A step at 2 with a delay of 0.5 and two passes of 1 second runs from 2.5
        // to 4.5.
        const double start = time + node->settings.delay;
        const double end = start + node->totalDuration();
        _duration = std::max(_duration, end);
        // Steps with the same start keep the order in which they were added.
        _steps.insert(std::ranges::upper_bound(_steps, start, {}, &Step::start), {start, end, std::move(node)});
    }

private:
    enum class Phase { Waiting, Playing, Done };

    struct Step {
        double start, end;
        std::unique_ptr<TweenNode> node;
        Phase phase = Phase::Waiting;
    };

    void Show(double time, Callbacks callbacks) override {
        const Ease* ease = std::get_if<Ease>(&settings.ease);
        // Easing bends the clock of the whole sequence. The clamp holds an overshoot, such as 1.2,
        // to the sequence's end.
        if (!ease || *ease != Ease::Linear)
            time = _duration * Clamp01(Progress(time));
        TakeBackStepsAfter(time);
        // By position, as a callback may add steps.
        for (size_t i = 0; i < _steps.size() && _steps[i].start <= time && alive(); ++i)
            ShowStep(_steps[i], time, callbacks);
    }

    static void ShowStep(Step& step, double time, Callbacks callbacks) {
        TweenNode& node = *step.node;
        const bool done = time >= step.end;
        if (!node.alive() || (done && step.phase == Phase::Done))
            return;
        // A seek marks a step as done without running its completion callbacks, and they stay
        // unrun until the step is taken back and passed again.
        step.phase = done ? Phase::Done : Phase::Playing;
        node.MoveTo(done ? node.totalDuration() : time - step.start, callbacks);
        // The signal is invoked directly, as Complete would end the node and a later pass could
        // not play it again.
        if (done && callbacks == Callbacks::Run && node.alive())
            node.completed.Invoke();
    }

    /// The latest first, so that of several steps on one property the earliest has the last word.
    void TakeBackStepsAfter(double time) {
        for (size_t i = _steps.size(); i-- > 0 && _steps[i].start > time && alive();)
            if (std::exchange(_steps[i].phase, Phase::Waiting) != Phase::Waiting && _steps[i].node->alive())
                _steps[i].node->Reset();
    }

    // No step starts before 0, so -1 takes back those at 0 as well; otherwise they would stay done
    // in the next pass.
    void Rewind() override { TakeBackStepsAfter(-1); }

    void KillSteps() override {
        for (const Step& step : _steps)
            step.node->Kill();
    }

    /// In order of their start.
    std::vector<Step> _steps;
};

TweenSequence::TweenSequence(Lifetime owner)
    : Tween(TweenRunner::Instance().Start(std::make_unique<Timeline>(owner))) {}

TweenSequence::Timeline* TweenSequence::timeline() const {
    // The constructor starts a Timeline, so the cast holds, and null stays null.
    return static_cast<Timeline*>(node());
}

TweenSequence TweenSequence::Place(double time, Tween step) const {
    TweenNode* stepNode = step.node();
    if (!stepNode)
        return *this;
    // Its infinite length would leave the sequence without an end.
    Require(!stepNode->endless(), "An endless tween cannot be a step of a sequence.");
    Require(stepNode != node(), "A sequence cannot be its own step.");
    if (!active()) {
        // Left alone, the step would play at once, out of its turn.
        step.OwnedBy({});
        return *this;
    }
    std::unique_ptr<TweenNode> taken = TweenRunner::Instance().Release(*stepNode);
    Require(taken != nullptr, "A tween can be a step of only one sequence.");
    timeline()->Add(time, std::move(taken));
    return *this;
}

TweenSequence TweenSequence::Append(Tween step) const {
    // After a step of 1 second joined by one of 3, the next appended step begins at 3.
    if (Timeline* line = timeline())
        line->lastAppendedAt = line->end();
    return Join(step);
}

TweenSequence TweenSequence::Join(Tween step) const {
    return Place(active() ? timeline()->lastAppendedAt : 0, step);
}

TweenSequence TweenSequence::Insert(float time, Tween step) const {
    return Place(std::max(0.0f, time), step);
}

TweenSequence TweenSequence::Wait(float seconds) const {
    if (Timeline* line = timeline()) {
        // The pause counts as the last appended step: after Wait(0.5) on a sequence of 2 seconds,
        // Join places at 2 and Append at 2.5.
        line->lastAppendedAt = line->end();
        line->Extend(std::max(0.0f, seconds));
    }
    return *this;
}

TweenSequence TweenSequence::Call(Callback callback) const {
    return Append(Tweens::After(Lifetime::Forever(), 0, std::move(callback)));
}

TweenSequence TweenSequence::CallAt(float time, Callback callback) const {
    // A time past the end lengthens the sequence up to the callback.
    return Insert(time, Tweens::After(Lifetime::Forever(), 0, std::move(callback)));
}

#include "platform/tween/Tweens.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/FlatTransform.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenRunner.h"

#include <array>

namespace {

/// A tween that hands its progress to a function, if it has one.
///
/// Where the ambient clock is slowed, as every drawn frame costs, an ambient one that places an element on a screen
/// canvas shows a step only once a corner of the element has moved a pixel since the pose shown last, and until then
/// shows that pose again: a step that moved it less would draw a frame that hardly differs. Each pose shown is that of
/// its own moment; only some moments are passed over. Where it can, it steps on the ticks that slow motions share
/// (`Time::ShowsPacedStep`), taking the next moment to move it as far again as the last.
class ProgressNode final : public TweenNode {
public:
    ProgressNode(Lifetime target, float duration, std::function<void(float)> write)
        : TweenNode(target, duration), _write(std::move(write)) {
        settings.ease = Ease::OutQuad;
    }

private:
    using Corners = std::array<Vector2, 4>;

    void Show(double time, Callbacks) override {
        const float progress = Progress(time);
        Write(progress);
        const std::optional<Corners> corners = PacedCorners();
        if (corners && (!_moments || (*_moments)[1].time != time))
            _moments = {_moments ? (*_moments)[1] : Moment{time, *corners}, Moment{time, *corners}};
        if (corners && stepping() && _shown &&
            !Time::Instance().ShowsPacedStep(PixelsMoved(*corners, _shown->corners), PixelsMovedNext())) {
            Write(_shown->progress);
            return;
        }
        _shown = corners ? std::optional<Shown>({progress, *corners}) : std::nullopt;
        if (!corners)
            _moments.reset();
    }

    /// The pose shown stays what a step that follows is measured from, so that a loop that starts again, as a breath
    /// does at its smallest, steps by the pixel there too.
    void Rewind() override {
        _moments.reset();
        Write(0);
    }

    void Write(float progress) const {
        if (_write)
            _write(progress);
    }

    /// On the screen, while the tween is paced.
    std::optional<Corners> PacedCorners() const {
        if (!settings.ambient || !settings.placed || Time::Instance().ambientRate <= 0 || !OnScreenCanvas())
            return std::nullopt;
        const Rect rect = settings.placed->rect();
        const FlatTransform toScreen(settings.placed->localToWorld());
        return Corners{toScreen(rect.min()), toScreen(Vector2(rect.max().x, rect.min().y)), toScreen(rect.max()),
                       toScreen(Vector2(rect.min().x, rect.max().y))};
    }

    /// Whether a canvas, and so the screen, holds the element; a world canvas holds none.
    bool OnScreenCanvas() const {
        for (const Transform* at = settings.placed; at; at = at->parent()) {
            const RectTransform* element = RectTransform::From(const_cast<Transform*>(at));
            if (!element)
                return false;
            if (element->parts().canvas)
                return true;
        }
        return false;
    }

    static float PixelsMoved(const Corners& now, const Corners& shown) {
        float farthest = 0;
        for (size_t corner = 0; corner < now.size(); ++corner)
            farthest = std::max(farthest, glm::length(now[corner] - shown[corner]));
        return farthest;
    }

    /// From the pose shown, by the next moment, if that moves the corners as far again as the last one did.
    float PixelsMovedNext() const {
        const auto& [before, now] = *_moments;
        Corners next;
        for (size_t corner = 0; corner < next.size(); ++corner)
            next[corner] = 2.0f * now.corners[corner] - before.corners[corner];
        return PixelsMoved(next, _shown->corners);
    }

    struct Shown {
        float progress;
        Corners corners;
    };
    struct Moment {
        double time;
        Corners corners;
    };

    std::function<void(float)> _write;
    std::optional<Shown> _shown;
    /// The corners at the last two moments of the clock while paced, the older first; the same one twice at first.
    std::optional<std::array<Moment, 2>> _moments;
};

} // namespace

Tween Tweens::After(Lifetime owner, float seconds, Tween::Callback callback) {
    return Progress(owner, seconds, nullptr).OnComplete(std::move(callback));
}

Tween Tweens::Progress(Lifetime owner, float duration, std::function<void(float)> write) {
    return TweenRunner::Instance().Start(std::make_unique<ProgressNode>(owner, duration, std::move(write)));
}

Tween Tweens::Placing(Transform& placed, Tween tween) {
    if (TweenNode* node = tween.node())
        node->settings.placed = RectTransform::From(&placed);
    return tween;
}

void Tweens::KillAll(Lifetime lifetime) {
    TweenRunner::Instance().KillAll(lifetime);
}

int Tweens::activeCount() {
    return TweenRunner::Instance().activeCount();
}

void Tweens::Update() {
    TweenRunner::Instance().Update();
}

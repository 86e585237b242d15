#include "platform/tween/Tweens.h"

#include "platform/tween/TweenRunner.h"

namespace {

/// A tween that hands its progress to a function, if it has one.
class ProgressNode final : public TweenNode {
public:
    ProgressNode(Lifetime target, float duration, std::function<void(float)> write)
        : TweenNode(target, duration), _write(std::move(write)) {
        settings.ease = Ease::OutQuad;
    }

private:
    void Show(double time, Callbacks) override { Write(Progress(time)); }
    void Rewind() override { Write(0); }

    void Write(float progress) const {
        if (_write)
            _write(progress);
    }

    std::function<void(float)> _write;
};

} // namespace

Tween Tweens::After(Lifetime owner, float seconds, Tween::Callback callback) {
    return Progress(owner, seconds, nullptr).OnComplete(std::move(callback));
}

Tween Tweens::Progress(Lifetime owner, float duration, std::function<void(float)> write) {
    return TweenRunner::Instance().Start(std::make_unique<ProgressNode>(owner, duration, std::move(write)));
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

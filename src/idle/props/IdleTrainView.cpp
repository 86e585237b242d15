#include "app/views/EngineView.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"

/// Moves its object along a straight line, again and again from the start.
class IdleTrainView final : public EngineView {
    void Bind(Fields& fields) override { BIND(_speed, _duration); }

    void OnCreated() override {
        const Vector3 end = transform().localPosition() + _speed * _duration;
        Tweens::LocalMove(transform(), end, _duration).Eased(Ease::Linear).Looped().Ambient();
    }

    /// Units a second.
    Vector3 _speed;
    float _duration = 20;
};

REGISTER_SCRIPT(IdleTrainView);

#include "SteadyFrames.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scenes.h"
#include "platform/tween/Tweens.h"

#include <benchmark/benchmark.h>

namespace {

/// Times one step of a 60 Hz frame over the present scene, which it then destroys. It fails if the step allocates.
void MeasureSteadyStep(benchmark::State& state, void (*step)()) {
    const auto runFrame = [step] {
        Time::Instance().BeginFrame(1 / 60.0f);
        step();
    };
    MeasureSteadyFrames(state, runFrame);
    Scenes::DestroyAll();
    runFrame();
}

/// Pulses, slides, spins and looping sequences with a callback, in equal shares.
void ThousandTweens(benchmark::State& state) {
    for (int i = 0; i < 250; ++i) {
        Transform& target = SceneObject::Create("Target").transform();
        Tweens::Scale(target, 1.1f, 0.6f).Eased(Ease::InOutSine).Yoyo();
        Tweens::Move(target, {1, 2, 3}, 0.9f).Eased(Ease::OutBack).Yoyo();
        Tweens::Turn(target, 360, Axis::Forward, 5).Looped();
        Tweens::Sequence(target)
            .Append(Tweens::PunchScale(target, Vector3(0.1f), 0.3f))
            .Join(Tweens::LocalRotate(target, Euler(0, 40, 0), 0.4f))
            .Call([&target] { target.gameObject().layer(0); })
            .Looped();
    }
    MeasureSteadyStep(state, Tweens::Update);
}
BENCHMARK(ThousandTweens)->Unit(benchmark::kMicrosecond);

/// A floor with a row of 25 boxes on it, of which the given number are dynamic.
void PhysicsStep(benchmark::State& state) {
    SceneObject::Create("Floor").Add<BoxCollider>().localBounds({{-1, -1.5f, -1}, {50, -0.5f, 1}});
    for (int i = 0; i < 25; ++i) {
        SceneObject& box = SceneObject::Create("Box");
        box.transform().position({2 * i, 0, 0});
        box.Add<BoxCollider>();
        box.Add<RigidBody>().isKinematic(i >= state.range());
    }
    MeasureSteadyStep(state, Physics::Update);
}
BENCHMARK(PhysicsStep)->ArgName("dynamic")->Arg(0)->Arg(4)->Unit(benchmark::kMicrosecond);

} // namespace

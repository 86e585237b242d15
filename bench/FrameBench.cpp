#include "SteadyFrames.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/TextLabel.h"
#include "platform/host/Frame.h"
#include "platform/input/EventSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scenes.h"
#include "platform/tween/Tweens.h"

#include <EGL/egl.h>
#include <benchmark/benchmark.h>

namespace {

constexpr int SteadyCardCount = 100;
constexpr float SteadyFrameSeconds = 1 / 60.0f;

Routine BlinkForEver(SceneObject& object) {
    while (true) {
        co_await WaitForSeconds(0.25);
        object.SetActive(!object.activeSelf());
    }
}

/// A hundred labelled cards, each pulsing under a tween and blinking under a routine.
void BuildSteadyScene() {
    SceneObject::Create("Camera").Add<Camera>().gameObject().Add<Light>();
    SceneObject& canvas = SceneObject::Create<RectTransform>("Canvas");
    canvas.Add<EventSystem>();
    canvas.Add<CanvasScaler>();
    canvas.Add<Canvas>();
    for (int i = 0; i < SteadyCardCount; ++i) {
        SceneObject& card = SceneObject::Create<RectTransform>("Card", &canvas.transform());
        card.Get<RectTransform>()->sizeDelta({300, 100});
        card.Add<Image>();
        SceneObject& label = SceneObject::Create<RectTransform>("Label", &card.transform());
        label.Get<RectTransform>()->Stretch();
        label.Add<TextLabel>().text(fmt::format("Level {}", i));
        Tweens::Scale(card.transform(), 1.1f, 0.5f).Yoyo();
        Routines::Start(label, BlinkForEver(label));
    }
}

/// A whole frame up to its draw list, with no graphics context. It fails if it allocates or makes a context.
void SteadyFrame(benchmark::State& state) {
    const auto runFrame = [] {
        Frame::Run(SteadyFrameSeconds);
        Frame::Compose();
    };
    // The benchmarks before may have drawn.
    Graphics::Release();
    BuildSteadyScene();
    MeasureSteadyFrames(state, runFrame);
    Scenes::DestroyAll();
    if (eglGetCurrentContext() != EGL_NO_CONTEXT)
        state.SkipWithError("A frame that was not drawn made a graphics context.");
}
BENCHMARK(SteadyFrame)->Unit(benchmark::kMicrosecond);

} // namespace

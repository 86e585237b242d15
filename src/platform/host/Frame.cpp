/*
 * Advances the game by one frame and, apart from that, turns its present state into a draw list.
 * `Run` moves the clock and then walks a fixed table of steps, each in its own error boundary;
 * `Compose` repaints one shared quad list and hands it to `Graphics`. A host may run several
 * frames for each one that it composes.
 */
#include "platform/host/Frame.h"

#include "platform/canvas/Canvases.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Settings.h"
#include "platform/tween/Tweens.h"
#include "platform/vendors/Vendors.h"
#include "platform/web/WebClient.h"

namespace {

/// The order is behaviour. The game's systems all run inside `RunScripts`, so no callback comes between them.
constexpr void (*FrameSteps[])() = {
    WebClient::Update,
    Vendors::Update,
    SceneManager::Update,
    Input::Deliver,
    Scenes::RunScripts,
    Tweens::Update,
    [] { Routines::Update(RoutineStep::AfterTweens); },
    Physics::Update,
    Scenes::DestroyPending,
    Canvases::UpdateLayout,
    [] { Routines::Update(RoutineStep::EndOfFrame); },
    Settings::Commit,
};

struct FrameOverlay {
    QuadList quads;
};

} // namespace

void Frame::Run(float seconds) {
    // The clock moves first, so that the steps work with this frame's time.
    Time::Instance().BeginFrame(seconds);
    for (const auto step : FrameSteps)
        ErrorBoundary::Run(step);
}

void Frame::Compose() {
    QuadList& quads = Global<FrameOverlay>().quads;
    quads.Clear();
    Canvases::Paint(quads);
    Graphics::Compose(quads);
}

#include "game/board/PlaygroundView.h"

#include "game/board/UpdatePerspectiveCameraToBoundsSystem.h"
#include "game/fold/Board.h"
#include "platform/render/Camera.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"

REGISTER_SCRIPT(PlaygroundView);

namespace {
/// From the top of the finished stack to the camera.
const Vector3 DinerOffset{0, -4.5f, -2.5f};
constexpr float SwingSeconds = 2;
/// The height of the camera for which the table was laid.
constexpr float AuthoredDistance = 7.5f;
} // namespace

void PlaygroundView::Link(Contexts& contexts, GameEntity entity) {
    EngineView::Link(contexts, entity);
    gameObject().KeepAcrossLoads();
    Listen<IAnyPlyfoldCompleteListener>(this);

    // The table grows with the camera's distance, which keeps its props at the edges of the screen.
    transform().position(contexts.game.levelBounds().Value.center());
    transform().localScale(
        Vector3(UpdatePerspectiveCameraToBoundsSystem::FittingDistance(contexts) / AuthoredDistance));
}

void PlaygroundView::OnAnyPlyfoldComplete(GameEntity) {
    const Plyfold::FoldRules::PlacedStack dish = Plyfold::Board(contexts().game).Stacks().at(0);
    const Vector3 top(dish.cell, -Plyfold::LayerThickness * static_cast<float>(dish.ids.size()));

    const Handle<Transform> camera = contexts().game.camera().Value->transform();
    Tweens::Move(camera, top + DinerOffset, SwingSeconds).OwnedBy(linkScope());
    Tweens::Rotate(camera, LookRotation(Normalized(-DinerOffset)), SwingSeconds).OwnedBy(linkScope());
}

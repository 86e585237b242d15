#include "game/board/PlaygroundView.h"

#include "game/board/UpdatePerspectiveCameraToBoundsSystem.h"
#include "game/fold/Board.h"
#include "platform/render/Camera.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

REGISTER_SCRIPT(PlaygroundView);

namespace {
/// From where the camera looks to the camera.
const Vector3 DinerOffset{0, -4.5f, -2.5f};
/// It looks this far below the top of the finished stack, so that the dish stands high on the screen, clear of the hint
/// beneath it, while it stays on the table.
constexpr float SightBelowTop = 1;
constexpr float SwingSeconds = 2;
/// The height of the camera for which the table was laid.
constexpr float AuthoredDistance = 7.5f;
/// The width over the height of the screen for which the table was laid.
constexpr float AuthoredAspect = 9.0f / 16;
} // namespace

void PlaygroundView::Link(Contexts& contexts, GameEntity entity) {
    EngineView::Link(contexts, entity);
    gameObject().KeepAcrossLoads();
    Listen<IAnyPlyfoldCompleteListener>(this);

    // The table grows with the camera's distance, which keeps its props at the edges of the screen.
    transform().position(contexts.game.levelBounds().Value.center());
    transform().localScale(
        Vector3(UpdatePerspectiveCameraToBoundsSystem::FittingDistance(contexts) / AuthoredDistance));
    KeepCornersOnScreen(contexts.game.camera().Value->aspect());
}

// The height of the view is fixed, so a narrower screen sees less of the table's width, and the props at its
// corners would fall off the sides.
void PlaygroundView::KeepCornersOnScreen(float aspect) {
    const Transform* corners = transform().Find("Corners");
    if (!corners)
        return;
    if (_cornerXs.empty())
        for (const Transform* prop : corners->children())
            _cornerXs.push_back(prop->localPosition().x);
    const float narrowing = std::min(aspect / AuthoredAspect, 1.0f);
    for (size_t i = 0; i < _cornerXs.size(); ++i) {
        Transform& prop = *corners->children()[i];
        prop.localPosition({_cornerXs[i] * narrowing, prop.localPosition().y, prop.localPosition().z});
    }
}

void PlaygroundView::OnAnyPlyfoldComplete(GameEntity) {
    const Plyfold::FoldRules::PlacedStack dish = Plyfold::Board(contexts().game).Stacks().at(0);
    const Vector3 top(dish.cell, -Plyfold::LayerThickness * static_cast<float>(dish.ids.size()));

    const Handle<Transform> camera = contexts().game.camera().Value->transform();
    const Vector3 sight = top + Axis::Forward * SightBelowTop;
    Tweens::Move(camera, sight + DinerOffset, SwingSeconds).OwnedBy(linkScope());
    Tweens::Rotate(camera, LookRotation(Normalized(-DinerOffset)), SwingSeconds).OwnedBy(linkScope());
}

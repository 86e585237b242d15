#include "game/board/UpdatePerspectiveCameraToBoundsSystem.h"

#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"

#include <cmath>

namespace {
const Vector2 HalfExtentsPerCell{0.5f, 0.6f};
/// Boards of up to three rows or columns are framed like three.
constexpr float LeastFramedCells = 3;
/// The part of the field of view that stays free around the board.
constexpr float MarginDegrees = 10;
constexpr float TiltDegrees = -20;
/// How far the board sits above the middle of the screen.
constexpr float BoardRise = 0.5f;
} // namespace

float UpdatePerspectiveCameraToBoundsSystem::FittingDistance(Contexts& contexts) {
    const Camera& camera = *contexts.game.camera().Value;
    const Vector2 cells = Vector2(contexts.game.levelBounds().Value.size()) + 1.0f;
    const Vector2 half = glm::max(cells, LeastFramedCells) * HalfExtentsPerCell;
    const float angle = glm::radians(camera.fieldOfView() - MarginDegrees) / 2;

    const int covered = contexts.app.safeArea().Top + contexts.app.safeArea().Bottom;
    const float crowding =
        static_cast<float>(camera.pixelHeight()) / static_cast<float>(std::max(camera.pixelHeight() - covered, 1));
    return std::max(crowding * half.y / std::tan(angle), half.x / std::tan(angle * camera.aspect()));
}

void UpdatePerspectiveCameraToBoundsSystem::Execute(const GameEntities&) {
    const Camera& camera = *_game.camera().Value;
    if (camera.orthographic())
        return;

    const float distance = FittingDistance(_contexts);
    const Quaternion tilt = Euler(TiltDegrees, 0, 0);
    const Vector3 eye = tilt * Vector3(Vector2(_game.levelBounds().Value.center()), -distance);
    camera.transform().position({eye.x, eye.y - BoardRise, -distance});
    camera.transform().localRotation(tilt);
}

#include "game/board/UpdatePerspectiveCameraToBoundsSystem.h"

#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"

#include <cmath>

namespace {
const Vector2 HalfExtentsPerCell{0.5f, 0.6f};
/// The part of the field of view that stays free around the board.
constexpr float MarginDegrees = 10;
constexpr float TiltDegrees = -20;
/// How far the board sits above the middle of the screen.
constexpr float BoardRise = 0.5f;
} // namespace

Vector2 BoardFraming::HalfExtents(const Bounds& board) {
    return glm::max((Vector2(board.size()) + 1.0f) * HalfExtentsPerCell, LeastHalfExtents);
}

void UpdatePerspectiveCameraToBoundsSystem::Execute(const GameEntities&) {
    if (Camera& camera = *_game.camera().Value; !camera.orthographic())
        UpdateCamera(camera, _game.levelBounds().Value);
}

void UpdatePerspectiveCameraToBoundsSystem::UpdateCamera(Camera& camera, const Bounds& bounds) const {
    const Vector2 half = BoardFraming::HalfExtents(bounds);
    const float angle = glm::radians(camera.fieldOfView() - MarginDegrees) / 2;
    const int safeHeight = std::max(camera.pixelHeight() - _app.safeArea().Top - _app.safeArea().Bottom, 1);
    const float crowding = static_cast<float>(camera.pixelHeight()) / static_cast<float>(safeHeight);
    const float distance = std::max(crowding * half.y / std::tan(angle), half.x / std::tan(angle * camera.aspect()));

    const Quaternion tilt = Euler(TiltDegrees, 0, 0);
    const Vector3 eye = tilt * Vector3(Vector2(bounds.center()), -distance);
    camera.transform().position({eye.x, eye.y - BoardRise, -distance});
    camera.transform().localRotation(tilt);
}

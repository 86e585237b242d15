#include "game/board/UpdatePerspectiveCameraToBoundsSystem.h"

#include "game/fold/Board.h"
#include "model/level/LevelType.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/math/Rect.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"

#include <cmath>

namespace {
/// The half width framed for each column and the half height for each row, with room around the board.
const Vector2 HalfExtentsPerCell{0.5f, 0.6f};
/// Boards of up to three rows or columns are framed like three.
constexpr float LeastFramedCells = 3;
/// The part of the field of view that stays free around the board.
constexpr float MarginDegrees = 10;
constexpr float TiltDegrees = -20;

/// How far a HUD reaches in from the top and the bottom of the safe area, in the units of the reference layout.
struct HudReach {
    float top, bottom;
};
/// A level's: down to the coins, and up to the undo and skip buttons.
constexpr HudReach LevelHud{300, 384};
/// A challenge's: down to its title, and up to the card with its rule.
constexpr HudReach ChallengeHud{180, 516};

/// What the HUD leaves to the board on a screen of so many pixels, from the bottom left.
Rect BoardRoom(Contexts& contexts, Vector2 screen) {
    const float scale = CanvasScaler::ScaleFactor(screen);
    const bool challenge = contexts.game.hasLevelType() && contexts.game.levelType().Value == LevelType::Challenge;
    const HudReach hud = challenge ? ChallengeHud : LevelHud;
    const float top = screen.y - static_cast<float>(contexts.app.safeArea().Top) - hud.top * scale;
    const float bottom = static_cast<float>(contexts.app.safeArea().Bottom) + hud.bottom * scale;
    return Rect::MinMax({0, bottom}, {screen.x, std::max(top, bottom + 1)});
}

// The camera stands as high as the board's size asks, and moves along the table until the board is in the middle of
// the room that the HUD leaves it.
Vector3 FittingPosition(Contexts& contexts) {
    const Camera& camera = *contexts.game.camera().Value;
    const Bounds& board = contexts.game.levelBounds().Value;
    const Vector2 screen(camera.pixelWidth(), camera.pixelHeight());
    const Rect room = BoardRoom(contexts, screen);
    const Quaternion tilt = Euler(TiltDegrees, 0, 0);
    // A step up the board, as the camera sees it: shortened, and away from it.
    const Vector3 up = glm::inverse(tilt) * Vector3(0, 1, 0);
    const float halfView = std::tan(glm::radians(camera.fieldOfView()) / 2);

    // The room's middle, seen from the camera, as a slope along each axis.
    const Vector2 aim = (room.center() / screen * 2.0f - 1.0f) * halfView * Vector2(camera.aspect(), 1);
    // The far rows look smaller, so the board's middle goes a little above the aim, for its top and bottom edges to
    // lie as far from the middle of the room: by `bend` over the depth at which the camera sees that middle.
    const float half = (board.size().y + 1) / 2;
    const float bend = half * half * up.z * (up.y - aim.y * up.z);

    // The plane through the middle of a board's pieces.
    const Vector3 middle(Vector2(board.center()), -Plyfold::LayerThickness / 2);
    // The depth at which the camera, so high above the table, sees that middle: where the height of the view's
    // offset, `slope * depth + lean / depth`, meets the camera's over the middle.
    const float height = UpdatePerspectiveCameraToBoundsSystem::FittingDistance(contexts) + middle.z;
    const float slope = (tilt * Vector3(aim, 1)).z;
    const float lean = (tilt * Vector3(0, bend, 0)).z;
    const float depth = (height + std::sqrt(std::max(height * height - 4 * slope * lean, 0.0f))) / (2 * slope);
    return middle - tilt * Vector3(aim.x * depth, aim.y * depth + bend / depth, depth);
}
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
    camera.transform().position(FittingPosition(_contexts));
    camera.transform().localRotation(Euler(TiltDegrees, 0, 0));
}

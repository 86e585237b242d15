#include "game/board/UpdatePerspectiveCameraToBoundsSystem.h"

#include "game/fold/Board.h"
#include "model/level/LevelType.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/math/Rect.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"

#include <cmath>

namespace {
/// Boards of up to four rows or columns, the most that a level has, are framed like four, so that a cell keeps its
/// size from one level to the next.
constexpr float LeastFramedCells = 4;
/// Kept free beside the framed board, in cells, for the tall stacks at its edges that lean out towards the camera.
constexpr float MarginCells = 1.6f;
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
} // namespace

Vector3 UpdatePerspectiveCameraToBoundsSystem::FittingPosition(Contexts& contexts) {
    const Camera& camera = *contexts.game.camera().Value;
    const Bounds& board = contexts.game.levelBounds().Value;
    const Vector2 screen(camera.pixelWidth(), camera.pixelHeight());
    const Rect room = BoardRoom(contexts, screen);
    const Quaternion tilt = Euler(TiltDegrees, 0, 0);
    // A step up the board, as the camera sees it: shortened, and away from it.
    const Vector3 up = glm::inverse(tilt) * Vector3(0, 1, 0);

    const Vector2 cells = Vector2(board.size()) + 1.0f;
    const Vector2 framed = glm::max(cells, LeastFramedCells) + MarginCells;
    const float cellPixels = std::min(room.width / framed.x, room.height / (framed.y * up.y));
    const float halfView = std::tan(glm::radians(camera.fieldOfView()) / 2);
    // The depth at which a cell spans so many pixels.
    const float depth = screen.y / (2 * cellPixels * halfView);

    // The room's middle, seen from the camera, as a slope along each axis.
    const Vector2 aim = (room.center() / screen * 2.0f - 1.0f) * halfView * Vector2(camera.aspect(), 1);
    // The far rows look smaller, so the board's middle goes a little above the aim, for its top and bottom edges to
    // lie as far from the middle of the room.
    const float half = cells.y / 2;
    const float rise = (aim.y * (depth * depth - half * half * up.z * up.z) + half * half * up.y * up.z) / depth;
    // The plane through the middle of a board's pieces.
    const Vector3 middle(Vector2(board.center()), -Plyfold::LayerThickness / 2);
    return middle - tilt * Vector3(aim.x * depth, rise, depth);
}

void UpdatePerspectiveCameraToBoundsSystem::Execute(const GameEntities&) {
    const Camera& camera = *_game.camera().Value;
    if (camera.orthographic())
        return;
    camera.transform().position(FittingPosition(_contexts));
    camera.transform().localRotation(Euler(TiltDegrees, 0, 0));
}

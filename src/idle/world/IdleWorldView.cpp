/*
 * Moves the idle world's camera between two poses. The free pose follows drags and the glide after
 * them, and is applied every frame unless a focus pose is present. A target position sets the
 * focus pose and starts a flight to it; the target's removal starts a flight back to the free
 * pose, and the focus is dropped only on arrival, when the frame loop takes over again.
 */
#include "idle/world/IdleWorldView.h"

#include "idle/IdleService.h"
#include "idle/world/PlaneExtensions.h"
#include "model/config/IIdleConfig.h"
#include "platform/core/Time.h"
#include "platform/math/Smoothing.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"

REGISTER_SCRIPT(IdleWorldView);

namespace {

/// Pixels a second.
constexpr float MaxGlideVelocity = 2500;
/// A fast glide slows down sooner.
constexpr float SlowGlideSeconds = 0.4f, FastGlideSeconds = 0.25f;

/// How far the camera can be dragged past the ends of its line. The farther, the harder it is pulled back.
constexpr float MaxOvershoot = 15;
constexpr float NearPullSeconds = 0.5f, FarPullSeconds = 0.2f;

constexpr float TransitionSeconds = 1;

} // namespace

void IdleWorldView::Bind(Fields& fields) {
    BIND(_camera);
}

void IdleWorldView::OnCreated() {
    _cameraFreeTransformData = GetTransformData(_camera->transform().position());

    GameEntity entity = contexts().game.CreateEntity();
    entity.isIdleWorld(true);
    entity.AddView(Handle<IView>(this));
    Link(contexts(), entity);
    Listen<IAnyIdleAreaSelectedListener, IAnyIdleCameraTargetPositionListener,
           IAnyIdleCameraTargetPositionRemovedListener>(this);
}

void IdleWorldView::OnFrame() {
    // The game may have been torn down a moment before the scene goes.
    if (!contexts().game.isIdleWorld())
        return;

    const float seconds = Time::Instance().deltaTime;
    // At 1250 pixels a second, half the maximum, the smoothing time is 0.325 seconds.
    const float smoothTime = Lerp(SlowGlideSeconds, FastGlideSeconds, glm::length(_velocity) / MaxGlideVelocity);
    // This runs with the finger down too, so a finger that rests before it lifts leaves little or
    // no glide.
    _velocity = SmoothTowards(_velocity, Vector2(), _acceleration, smoothTime, seconds);
    // During a focus, and on the way back from it, the transition moves the camera, and applying
    // the free pose would fight it.
    if (_cameraFocusTransformData)
        return;

    // The glide is played as a drag by an unseen finger: 600 pixels a second over 0.02 seconds
    // moves it 12 pixels. This goes on at zero velocity as well, which is how a camera dragged
    // past its line is drawn back.
    if (!_dragging) {
        StartDrag(_dragScreenPosition);
        UpdateDrag(_dragScreenPosition + _velocity * seconds);
    }
    TransformExtensions::Apply(_camera->transform(), _cameraFreeTransformData);
}

void IdleWorldView::OnAnyIdleAreaSelected(GameEntity, int islandIndex, int areaIndex) {
    GameContext& game = contexts().game;
    const GameEntity area = game.GetEntityWithIdleArea(islandIndex, areaIndex);
    if (area && area.hasPosition3())
        game.ReplaceIdleCameraTargetPosition(area.position3().Value, contexts().config.idle().BuildingZoomOnFocus(),
                                             true);
}

void IdleWorldView::OnAnyIdleCameraTargetPosition(GameEntity, Vector3 value, float zoom, bool overwriteFreeTransform) {
    const TransformData framing = GetTransformData(value);
    // A zoom of 0 keeps the usual framing, and 0.25 goes a quarter of the way from there to the
    // target.
    _cameraFocusTransformData = {Lerp(framing.Position, value, zoom), framing.Rotation};
    StartTransition(*_cameraFocusTransformData);
    // Set after the start, which makes a new tween. The free pose becomes the unzoomed view of the
    // target, so a later release backs away from it instead of returning to the old place.
    if (overwriteFreeTransform)
        _cameraTransitionTween.OnComplete([this, value] { _cameraFreeTransformData = GetTransformData(value); });
}

void IdleWorldView::OnAnyIdleCameraTargetPositionRemoved(GameEntity) {
    // The removal of one target may be told after its successor.
    if (contexts().game.hasIdleCameraTargetPosition() || !_cameraFocusTransformData)
        return;
    StartTransition(_cameraFreeTransformData);
    // Clearing the focus any sooner would let the next frame snap the camera to the free pose.
    _cameraTransitionTween.OnComplete([this] { _cameraFocusTransformData.reset(); });
}

void IdleWorldView::OnBeginDrag(const PointerEvent& event) {
    RemoveSelectedArea();
    _dragging = true;
    StartDrag(event.position);
}

void IdleWorldView::OnDrag(const PointerEvent& event) {
    UpdateDrag(event.position);
    const float seconds = Time::Instance().deltaTime;
    // 30 pixels in 0.02 seconds make 1500 a second; 60 pixels would make 3000 and are cut to 2500.
    // A frame of no length gives 0 instead of a division by zero.
    const float speed = seconds > 0 ? std::min(glm::length(event.delta) / seconds, MaxGlideVelocity) : 0;
    _velocity = Normalized(event.delta) * speed;
    _acceleration = {};
}

// Follows the view direction from `position` to the plane at the offset's depth, then backs off
// along it by the offset's x. Height and depth come from the configuration, so only x varies.
TransformData IdleWorldView::GetTransformData(Vector3 position) {
    const Transform& camera = _camera->transform();
    const Vector3 offset = contexts().config.idle().CameraOffset();
    const Plane framed{{0, 0, offset.z}, Axis::Forward};
    const Vector3 crossing = PlaneExtensions::GetCrossing(framed, {position, camera.forward()});
    return {Vector3(Restrain(crossing.x), offset.y, crossing.z) - offset.x * camera.forward(), camera.rotation()};
}

// Each call advances `_clampXVelocity`, so it is a step in time and not a plain query. On a line
// from -5 to 27.5, an x of 35 is 7.5 too far, half the overshoot, and is pulled with a smoothing
// time of 0.35 seconds. The result stays within -20 and 42.5.
float IdleWorldView::Restrain(float x) {
    if (!contexts().game.hasIdleIslandCameraLine())
        return x;
    const auto& line = contexts().game.idleIslandCameraLine();
    const float target = std::clamp(x, line.MinX, line.MaxX);
    const float smoothTime = Lerp(NearPullSeconds, FarPullSeconds, std::abs(x - target) / MaxOvershoot);
    return std::clamp(SmoothTowards(x, target, _clampXVelocity, smoothTime, Time::Instance().deltaTime),
                      line.MinX - MaxOvershoot, line.MaxX + MaxOvershoot);
}

void IdleWorldView::StartDrag(Vector2 screenPosition) {
    _dragWorldPosition = PlaneExtensions::GetInputPosition(_groundPlane, *_camera, screenPosition);
    _cameraPosition = _camera->transform().position();
}

void IdleWorldView::UpdateDrag(Vector2 screenPosition) {
    _dragScreenPosition = screenPosition;

    // The finger's way is measured from where the camera stood, since the camera follows the finger.
    Transform& camera = _camera->transform();
    const Vector3 shown = camera.position();
    camera.position(_cameraPosition);
    const Vector3 moved =
        PlaneExtensions::GetInputPosition(_groundPlane, *_camera, screenPosition) - _dragWorldPosition;
    // The step only stores a pose; showing it is left to `OnFrame`.
    camera.position(shown);

    // Subtracted, since the camera must go left for the ground to follow a finger to the right.
    _cameraFreeTransformData = GetTransformData(_cameraPosition - moved);
}

void IdleWorldView::StartTransition(const TransformData& goal) {
    const TransformData start = TransformExtensions::GetTransformData(_camera->transform());
    // Otherwise two tweens would write the camera's pose at once.
    _cameraTransitionTween.Kill();
    // The start is copied, but the goal is held by reference and read at every step, so it must
    // outlive the tween.
    _cameraTransitionTween = Tweens::Progress(this, TransitionSeconds, [this, start, &goal](float t) {
                                 TransformExtensions::Apply(_camera->transform(), TransformData::Lerp(start, goal, t));
                             }).Eased(Ease::InOutSine);
}

void IdleWorldView::RemoveSelectedArea() {
    // Reached only with an area selected, so a tap or drag does not end a focus that was set
    // without one.
    if (contexts().game.hasIdleAreaSelected())
        IdleService::ClearSelectionAndFocus();
}

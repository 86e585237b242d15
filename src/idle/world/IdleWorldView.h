#pragma once

#include "idle/world/IdleSceneView.h"
#include "idle/world/TransformData.h"
#include "platform/input/PointerHandlers.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"

/// The root of the idle world, whose presence is the flag `IdleWorld`. It moves the camera: sideways with a drag,
/// gliding on after it, and to whatever `IdleCameraTargetPosition` names and back.
class IdleWorldView final : public IdleSceneView,
                            public IAnyIdleAreaSelectedListener,
                            public IAnyIdleCameraTargetPositionListener,
                            public IAnyIdleCameraTargetPositionRemovedListener,
                            public IDragHandler,
                            public IPointerClickHandler {
    void Bind(Fields& fields) override;
    void OnCreated() override;
    void OnFrame() override;

    void OnAnyIdleAreaSelected(GameEntity entity, int islandIndex, int areaIndex) override;
    void OnAnyIdleCameraTargetPosition(GameEntity entity, Vector3 value, float zoom,
                                       bool overwriteFreeTransform) override;
    void OnAnyIdleCameraTargetPositionRemoved(GameEntity entity) override;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _dragging = false; }
    void OnPointerClick(const PointerEvent&) override { RemoveSelectedArea(); }

    /// The pose on the camera's line that looks past `position`.
    TransformData GetTransformData(Vector3 position);
    /// Draws `x` one frame's worth back towards the camera's line.
    float Restrain(float x);
    void StartDrag(Vector2 screenPosition);
    void UpdateDrag(Vector2 screenPosition);
    /// Flies from the present pose to `goal`, a member that may change on the way.
    void StartTransition(const TransformData& goal);
    void RemoveSelectedArea();

    Handle<Camera> _camera;
    Plane _groundPlane;

    /// The ground under the finger, and the camera, when the drag step began.
    Vector3 _dragWorldPosition, _cameraPosition;
    Vector2 _dragScreenPosition;
    bool _dragging = false;
    /// Of the glide, in pixels and seconds.
    Vector2 _velocity, _acceleration;
    float _clampXVelocity = 0;

    /// Where dragging and gliding put the camera.
    TransformData _cameraFreeTransformData;
    /// Present from a focus until the camera is back.
    std::optional<TransformData> _cameraFocusTransformData;
    Tween _cameraTransitionTween;
};

/*
 * Each change is worked out from the size and position stored at start, so repeated changes do not
 * add up.
 */
#include "app/safearea/SafeAreaCamera.h"

#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(SafeAreaCamera);

void SafeAreaCamera::Bind(Fields& fields) {
    BIND(_targetAspectRatio);
}

void SafeAreaCamera::OnStart() {
    // These must be read before the base class starts, because that calls `OnAnySafeArea` at once.
    _camera = gameObject().Get<Camera>();
    _orthoSize = _camera->orthographicSize();
    _position = transform().position();
    AbstractSafeArea::OnStart();
}

void SafeAreaCamera::OnAnySafeArea(AppEntity, int top, int bottom, int left, int right) {
    const Rect safe = CalculateSafeAreaRect(top, bottom, left, right);
    // The tighter side decides: a safe area of 900 by 1900 at 9:16 fits a picture 1600 high. On a
    // screen 2000 high the size then grows by 1.25.
    const float fittedHeight = std::min(safe.height, safe.width / _targetAspectRatio);
    const float screenHeight = Screen::Instance().height;
    const float size = screenHeight / fittedHeight * _orthoSize;
    _camera->orthographicSize(size);
    // The orthographic size is half the view's height, so this moves the camera by half the inset
    // difference. A larger top inset moves it up and the picture down.
    transform().position(_position + Axis::Up * (size / screenHeight * (top - bottom)));
}

/*
 * Works out what a camera sees and converts between world and screen. The projection and both
 * conversions rest on `HalfExtent`, half the visible size at a distance, so what is drawn and what
 * is picked agree. The size in pixels comes from the target texture if there is one, or else from
 * the screen, and sets the aspect. Enabled cameras are in the running list, where `Main` looks.
 */
#include "platform/render/Camera.h"

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/core/Screen.h"
#include "platform/scene/Running.h"
#include "platform/scene/ScriptFields.h"

#include <glm/ext/matrix_clip_space.hpp>

REGISTER_SCRIPT(Camera);

namespace {
// Layers 0 and 3 give 1 + 8 = 9. An empty list gives 0, which hides everything, unlike no value,
// which lets the caller keep its own.
std::optional<uint32_t> ReadLayerMask(Fields& fields, std::string_view name) {
    std::vector<int32_t> layers;
    if (!fields(name, layers))
        return std::nullopt;
    uint32_t mask = 0;
    for (const int32_t layer : layers) {
        if (layer < 0 || layer > 31)
            fields.record().Fail("a layer is a number from 0 to 31");
        mask |= 1u << layer;
    }
    return mask;
}
} // namespace

Handle<Camera> Camera::Main() {
    // Stays null when every running camera draws into a texture. Among equal depths the last in
    // the list wins.
    Camera* main = nullptr;
    for (Camera* camera : Running<Camera>::All())
        if (!camera->_targetTexture && (!main || camera->_depth >= main->_depth))
            main = camera;
    return main;
}

void Camera::targetTexture(Resource<Texture> value) {
    // Null is allowed and sends the camera back to the screen.
    Require(!value || value->kind() == Texture::Kind::Rendered, "A camera can only draw into a render texture");
    _targetTexture = std::move(value);
}

Transform* Camera::rig() const {
    if (!_targetTexture)
        return nullptr;
    return transform().parent() ? transform().parent() : &transform();
}

int Camera::pixelWidth() const {
    return _targetTexture ? ScaledPixels(_targetTexture->width()) : Screen::Instance().width;
}

int Camera::pixelHeight() const {
    return _targetTexture ? ScaledPixels(_targetTexture->height()) : Screen::Instance().height;
}

int Camera::ScaledPixels(int texturePixels) const {
    // At least one pixel, so that a small texture scale cannot make `aspect` divide by zero.
    return std::max(RoundToInt(static_cast<float>(texturePixels) * _textureScale), 1);
}

float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    // The object's scale is left out on purpose of the result: only its position and rotation
    // place the view.
    const Vector3 local = glm::inverse(transform().rotation()) * (world - transform().position());
    const Vector2 half = HalfExtent(local.z);
    // A perspective view has no extent at the camera's own position, so a point at depth 0 lands
    // in the middle of the screen instead of dividing by zero.
    const Vector2 offset = half.y == 0 ? Vector2(0) : Vector2(local) / half;
    return {(offset + 1.0f) * 0.5f * Vector2(pixelWidth(), pixelHeight()), local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    // Undoes `WorldToScreenPoint`: on a screen 540 wide, x = 270 becomes 0 and x = 540 becomes 1.
    // `screen.z` is the depth along the view axis, not the distance to the point.
    const Vector2 offset = Vector2(screen) / Vector2(pixelWidth(), pixelHeight()) * 2.0f - 1.0f;
    return transform().position() + transform().rotation() * Vector3(offset * HalfExtent(screen.z), screen.z);
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    // The ray starts on the near plane, so nothing closer is hit. Taking a second point on the far
    // plane suits both projections: orthographic rays come out parallel.
    const Vector3 origin = ScreenToWorldPoint({screen, _nearClipPlane});
    return {origin, glm::normalize(ScreenToWorldPoint({screen, _farClipPlane}) - origin)};
}

Matrix4 Camera::projection() const {
    const Vector2 half = HalfExtent(_nearClipPlane);
    // Both functions take the edges at the near plane, look along positive z and map depth to -1
    // to 1.
    const auto project = _orthographic ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>;
    return project(-half.x, half.x, -half.y, half.y, _nearClipPlane, _farClipPlane);
}

void Camera::Bind(Fields& fields) {
    BIND(_orthographic, _orthographicSize, _fieldOfView, _nearClipPlane, _farClipPlane, _backgroundColor, _depth);
    _cullingMask = ReadLayerMask(fields, "layers").value_or(_cullingMask);
    // Taken away after `layers` is read, so a layer named in both is hidden: layers 0 and 1
    // without 1 leave 3 & ~2 = 1.
    _cullingMask &= ~ReadLayerMask(fields, "hiddenLayers").value_or(0);
    if (Resource<Texture> texture; fields("targetTexture", texture))
        targetTexture(texture);
    // Read last, so a size given here replaces a `targetTexture` with a new texture of the
    // camera's own.
    if (Vector2Int size; fields("textureSize", size))
        targetTexture(std::make_shared<RenderTexture>(size));
}

void Camera::OnEnabled() {
    Running<Camera>::Join(*this);
}

void Camera::OnDisabled() {
    Running<Camera>::Leave(*this);
}

Vector2 Camera::HalfExtent(float distance) const {
    // The field of view is the vertical angle: 60 degrees at distance 10 give 10 * tan(30°), about
    // 5.77. An orthographic view has the same extent at any distance.
    const float height = _orthographic ? _orthographicSize : distance * std::tan(glm::radians(_fieldOfView) * 0.5f);
    return {height * aspect(), height};
}

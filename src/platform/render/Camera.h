#pragma once

#include "platform/math/Ray.h"
#include "platform/render/Texture.h"
#include "platform/scene/Transform.h"

/// Looks along its object's +z, and draws to the screen or into a texture.
///
/// A camera with a texture sees only its rig, which is its parent and all below, and no other camera sees that. A rig
/// is drawn in its own space, so it may stand anywhere at any scale, even inside a canvas.
class Camera : public Script {
public:
    /// The running screen camera of the highest depth, the newest of equals; empty when there is none.
    static Handle<Camera> Main();

    bool orthographic() const { return _orthographic; }
    void orthographic(bool value) { _orthographic = value; }
    /// Half the height that an orthographic camera sees.
    float orthographicSize() const { return _orthographicSize; }
    void orthographicSize(float value) { _orthographicSize = value; }
    /// From the bottom edge to the top edge, in degrees.
    float fieldOfView() const { return _fieldOfView; }
    void fieldOfView(float value) { _fieldOfView = value; }
    float nearClipPlane() const { return _nearClipPlane; }
    float farClipPlane() const { return _farClipPlane; }

    /// One bit for each layer that is drawn and picked. A template lists the numbers in `layers` or `hiddenLayers`.
    uint32_t cullingMask() const { return _cullingMask; }
    void cullingMask(uint32_t value) { _cullingMask = value; }
    bool SeesLayer(int layer) const { return (_cullingMask >> layer & 1) != 0; }

    /// What the screen is cleared to. A texture is cleared to transparent.
    Color backgroundColor() const { return _backgroundColor; }
    void backgroundColor(Color value) { _backgroundColor = value; }
    /// Every screen camera covers the whole screen, so only the one of the highest depth shows.
    float depth() const { return _depth; }
    void depth(float value) { _depth = value; }

    /// Null for a screen camera. A template names a shared one in `targetTexture`, or gives the camera its own with
    /// `textureSize`.
    const Resource<Texture>& targetTexture() const { return _targetTexture; }
    void targetTexture(Resource<Texture> value);
    /// The share of its texture's size that a camera with a texture draws in, since a picture shown smaller than it was
    /// designed needs fewer pixels. It is 1 unless something fits it to the screen.
    float textureScale() const { return _textureScale; }
    void textureScale(float value) { _textureScale = value; }
    /// The root of what a camera with a texture sees; null for a screen camera.
    Transform* rig() const;

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    /// Pixels from the bottom left, and in z the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// The ray from the near plane through a pixel.
    Ray ScreenPointToRay(Vector2 screen) const;

    Matrix4 projection() const;

    void Bind(Fields& fields) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    /// Half the width and height seen at a distance.
    Vector2 HalfExtent(float distance) const;
    int ScaledPixels(int texturePixels) const;

    bool _orthographic = false;
    float _orthographicSize = 5;
    float _fieldOfView = 60;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000;
    uint32_t _cullingMask = ~0u;
    Color _backgroundColor = Color::Black;
    float _depth = 0;
    Resource<Texture> _targetTexture;
    float _textureScale = 1;
};

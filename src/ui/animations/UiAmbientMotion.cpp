#include "platform/canvas/RectTransform.h"
#include "platform/core/Time.h"
#include "platform/math/Scalar.h"
#include "platform/scene/ScriptFields.h"
#include "ui/presenters/UiPopupBackground.h"

/// Keeps a piece of scenery moving on the ambient clock while it shows: it swings about its authored place, and may
/// also turn round. Under a popup's dimmer it holds still where it is, so that a popup on which nothing moves draws
/// nothing.
class UiAmbientMotion final : public Script {
    void Bind(Fields& fields) override { BIND(_sway, _tilt, _swell, _spin, _period, _phase); }

    void OnCreated() override {
        _restPosition = RectTransform::Of(*this).anchoredPosition();
        _restRotation = transform().localRotation();
        _restScale = transform().localScale();
    }

    void OnFrame() override {
        if (UiPopupBackground::Dims(gameObject()))
            return;
        const float seconds = Time::Instance().ambientDeltaTime;
        _phase = std::fmod(_phase + seconds / _period, 1.0f);
        _turned = std::fmod(_turned + seconds * _spin, 360.0f);
        const float swing = std::sin(_phase * 2 * Pi);
        RectTransform::Of(*this).anchoredPosition(_restPosition + _sway * swing);
        transform().localRotation(_restRotation * Euler(0, 0, _turned + _tilt * swing));
        transform().localScale(_restScale * (1 + _swell * swing));
    }

    /// How far it swings to each side: in canvas units, in degrees, and as a share of its scale.
    Vector2 _sway;
    float _tilt = 0, _swell = 0;
    /// Degrees a second.
    float _spin = 0;
    /// The seconds of one swing there and back, and the share of it that has passed.
    float _period = 3, _phase = 0;

    Vector2 _restPosition;
    Quaternion _restRotation;
    Vector3 _restScale;
    float _turned = 0;
};

REGISTER_SCRIPT(UiAmbientMotion);

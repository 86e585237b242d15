#include "platform/canvas/RectTransform.h"
#include "platform/core/Time.h"
#include "platform/math/Scalar.h"
#include "platform/scene/ScriptFields.h"
#include "ui/presenters/UiPopupBackground.h"

/// Keeps a piece of scenery moving on the ambient clock while it shows: it swings about its authored place, and may
/// also turn round. Under a popup's dimmer it holds still where it is, so that a popup on which nothing moves draws
/// nothing. Where the ambient clock is slowed, as every drawn frame costs, a slow motion steps once it has moved a
/// pixel, and not with every tick: a step that moved it less would draw a frame that hardly differs. It steps on the
/// ticks that slow motions share where it can (`Time::ShowsPacedStep`), so that the logo and the clouds of the menu
/// move on the frames that its sun draws anyway.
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
        // The next tick is taken to be as long as this one.
        if (std::exchange(_shown, true) && Time::Instance().ambientRate > 0 &&
            !Time::Instance().ShowsPacedStep(
                PixelsMoved(swing, _turned),
                PixelsMoved(std::sin((_phase + seconds / _period) * 2 * Pi), _turned + seconds * _spin)))
            return;
        _shownSwing = swing;
        _shownTurn = _turned;
        RectTransform::Of(*this).anchoredPosition(_restPosition + _sway * swing);
        transform().localRotation(_restRotation * Euler(0, 0, _turned + _tilt * swing));
        transform().localScale(_restScale * (1 + _swell * swing));
    }

    /// How far the middle of its farthest edge would have moved on the screen since the pose shown last, at most, in
    /// the pose of `swing` and `turned`.
    float PixelsMoved(float swing, float turned) const {
        const Transform* parent = transform().parent();
        const float pixelsPerUnit = parent ? glm::length(Vector3(parent->localToWorld()[0])) : 1;
        const Rect rect = RectTransform::Of(*this).rect();
        const float reach = std::max({-rect.min().x, rect.max().x, -rect.min().y, rect.max().y}) * pixelsPerUnit *
                            std::max(std::abs(_restScale.x), std::abs(_restScale.y));
        const float swung = swing - _shownSwing;
        const float angle = std::remainder(turned - _shownTurn, 360.0f) + _tilt * swung;
        return glm::length(_sway * swung) * pixelsPerUnit +
               std::abs(angle) * Pi / 180 * reach * (1 + std::abs(_swell)) + std::abs(_swell * swung) * reach;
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
    /// The swing and the turn of the pose shown, once there is one.
    bool _shown = false;
    float _shownSwing = 0, _shownTurn = 0;
};

REGISTER_SCRIPT(UiAmbientMotion);

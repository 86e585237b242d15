#pragma once

#include "model/ads/XpromoEntry.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/LayoutElement.h"
#include "platform/input/PointerHandlers.h"
#include "platform/tween/Tween.h"
#include "platform/video/VideoPlayer.h"
#include "ui/widgets/UiLabel.h"

/// A tile that plays the videos of our other apps in a ring, and opens the store page of the one that is tapped. It
/// starts inactive, and its holder activates it; with ads disabled, or nothing to promote, it goes inactive again.
class XpromoView final : public Script,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IPointerClickHandler {
public:
    Handle<::VideoPlayer> VideoPlayer;
    Handle<UiLabel> Title;
    /// Where the entrance starts, from the tile's place, and at which Euler angles.
    Vector3 ShowAnimationPositionOffset{600, -400, 0}, ShowAnimationRotationOffset{0, 0, -180};
    /// Seconds before the entrance.
    float ShowDelay = 0;

    void Bind(Fields& fields) override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void ShowEntry(size_t index);
    void Enter();

    Vector2 _initialPosition;
    Quaternion _initialRotation;
    Vector3 _initialScale;
    /// Those that this player may see.
    std::vector<XpromoEntry> _xpromoEntries;
    size_t _currentEntry = 0;
    Tween _showTween;
    /// The parent's, if it has one.
    Handle<LayoutElement> _layoutElement;
};

#pragma once

#include "app/views/EngineView.h"
#include "platform/resources/Resources.h"
#include "platform/tween/TweenSequence.h"

class Image;
struct Sprite;

namespace Tallygrid {

/// The hand that shows a tap, a swipe or a path in the world, over and over. Its object is the fingertip.
class TutorialView final : public EngineView,
                           public IAnyTutorialTapListener,
                           public IAnyTutorialTapRemovedListener,
                           public IAnyTutorialSwipeListener,
                           public IAnyTutorialSwipeRemovedListener,
                           public IAnyTutorialPathListener,
                           public IAnyTutorialPathRemovedListener {
public:
    void Bind(Fields& fields) override;
    void Link(Contexts& contexts, GameEntity entity) override;

    void OnAnyTutorialTap(GameEntity entity, Vector3 value) override;
    void OnAnyTutorialSwipe(GameEntity, Vector3 start, Vector3 end) override { Trace({start, end}); }
    void OnAnyTutorialPath(GameEntity, const std::vector<Vector3>& value) override { Trace(value); }
    void OnAnyTutorialTapRemoved(GameEntity) override { Disable(); }
    void OnAnyTutorialSwipeRemoved(GameEntity) override { Disable(); }
    void OnAnyTutorialPathRemoved(GameEntity) override { Disable(); }

    Handle<::Image> Image;
    /// The finger lifted and pressed, with the tip in the same place.
    Resource<Sprite> SpriteUp, SpriteDown;
    /// Pixels a second.
    float Speed = 1;

private:
    void OnFrame() override;
    void Disable();
    void Trace(const std::vector<Vector3>& points);
    /// Begins a new loop: the hand appears at `point` and presses.
    TweenSequence Press(Vector3 point);
    void PointAt(Vector3 point);
    Vector2 OnScreen(Vector3 point) const;

    /// In the world.
    Vector3 _point;
    Tween _sequence;
};

} // namespace Tallygrid

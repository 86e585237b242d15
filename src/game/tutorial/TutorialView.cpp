/*
 * Plays a looping hand that shows the player what to do. Each tap, swipe or path event builds its
 * loop on top of Press, which kills the loop before it, so one hint plays at a time. The target is
 * kept as a world point and projected to the screen again on each frame while the loop is active,
 * so the hand stays in place when the camera moves. A removed event of any kind stops the loop and
 * hides the hand.
 */
#include "game/tutorial/TutorialView.h"

#include "platform/canvas/Image.h"
#include "platform/canvas/Sprite.h"
#include "platform/math/Path.h"
#include "platform/render/Camera.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"

REGISTER_SCRIPT(Tallygrid::TutorialView);

namespace Tallygrid {

namespace {
constexpr float BeatSeconds = 0.2f;
} // namespace

void TutorialView::Bind(Fields& fields) {
    BIND(Image, SpriteUp, SpriteDown, Speed);
}

void TutorialView::Link(Contexts& contexts, GameEntity entity) {
    EngineView::Link(contexts, entity);
    Listen<IAnyTutorialTapListener, IAnyTutorialTapRemovedListener, IAnyTutorialSwipeListener,
           IAnyTutorialSwipeRemovedListener, IAnyTutorialPathListener, IAnyTutorialPathRemovedListener>(this);
    transform().siblingIndex(0);

    GameContext& game = contexts.game;
    // Hints that the context already holds at link time are played at once. With several present
    // the last one checked wins, as each new loop replaces the former.
    if (game.hasTutorialTap())
        OnAnyTutorialTap(entity, game.tutorialTap().Value);
    if (game.hasTutorialSwipe())
        OnAnyTutorialSwipe(entity, game.tutorialSwipe().Start, game.tutorialSwipe().End);
    if (game.hasTutorialPath())
        OnAnyTutorialPath(entity, game.tutorialPath().Value);
}

// A new board's hint comes a frame before the camera is fitted to it.
void TutorialView::OnFrame() {
    if (_sequence.active())
        PointAt(_point);
}

void TutorialView::Disable() {
    _sequence.Kill();
    Image->gameObject().SetActive(false);
    Close();
}

void TutorialView::OnAnyTutorialTap(GameEntity, Vector3 value) {
    // One round is 0.2 seconds of fading in, 0.2 of waiting and 0.2 of fading out, 0.6 in all.
    Press(value).Wait(BeatSeconds).Append(Tweens::Fade(Image, 0, BeatSeconds)).Looped();
}

void TutorialView::Trace(const std::vector<Vector3>& points) {
    float pixels = 0;
    // The length is taken on the screen, so the hand keeps one visible pace at any zoom: 600
    // pixels at a Speed of 300 take 2 seconds.
    for (size_t next = 1; next < points.size(); ++next)
        pixels += glm::distance(OnScreen(points[next - 1]), OnScreen(points[next]));

    // The lambda keeps its own Path, because it runs long after `points` is gone; a swipe passes a
    // temporary list.
    const auto follow = [this, path = Path(points, PathShape::Straight)](float t) { PointAt(path.At(t)); };
    // There must be at least one point.
    Press(points.front())
        .Insert(0, Tweens::PunchPosition(Image->transform(), Vector3(1), BeatSeconds))
        .Append(Tweens::Progress(this, pixels / Speed, follow))
        .Call([this] { Image->sprite(SpriteUp); })
        .Append(Tweens::Fade(Image, 0, BeatSeconds))
        .Looped();
}

TweenSequence TutorialView::Press(Vector3 point) {
    const auto begin = [this, point] {
        PointAt(point);
        Image->alpha(0);
        Image->sprite(SpriteUp);
    };
    _sequence.Kill();
    Image->gameObject().SetActive(true);
    // Runs now and again at the head of each round, which returns the hand to the first point,
    // lifted and transparent.
    begin();
    const TweenSequence loop =
        Tweens::Sequence(linkScope()).Call(begin).Append(Tweens::Fade(Image, 1, BeatSeconds)).Call([this] {
            Image->sprite(SpriteDown);
        });
    _sequence = loop;
    return loop;
}

void TutorialView::PointAt(Vector3 point) {
    _point = point;
    transform().position({OnScreen(point), 0});
}

Vector2 TutorialView::OnScreen(Vector3 point) const {
    return contexts().game.camera().Value->WorldToScreenPoint(point);
}

} // namespace Tallygrid

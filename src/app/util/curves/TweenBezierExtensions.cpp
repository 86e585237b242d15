#include "app/util/curves/TweenBezierExtensions.h"

#include "app/util/curves/Bezier.h"

namespace TweenBezierExtensions {

Tween DOLocalBezierMove(Handle<Transform> transform, Vector3 p0, Vector3 p1, Vector3 p2, float duration) {
    const auto place = [=](float t) { transform->localPosition(Bezier::GetPoint(p0, p1, p2, t)); };
    return Tweens::Progress(transform, duration, place);
}

Tween DOLocalBezierMove(Handle<Transform> transform, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float duration) {
    const auto place = [=](float t) { transform->localPosition(Bezier::GetPoint(p0, p1, p2, p3, t)); };
    return Tweens::Progress(transform, duration, place);
}

Tween DOBezierMove(Handle<Transform> transform, Vector3 p0, Vector3 p1, Vector3 p2, float duration) {
    const auto place = [=](float t) { transform->position(Bezier::GetPoint(p0, p1, p2, t)); };
    return Tweens::Progress(transform, duration, place);
}

Tween DOBezierMove(Handle<Transform> transform, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float duration) {
    const auto place = [=](float t) { transform->position(Bezier::GetPoint(p0, p1, p2, p3, t)); };
    return Tweens::Progress(transform, duration, place);
}

} // namespace TweenBezierExtensions

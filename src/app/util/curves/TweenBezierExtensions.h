#pragma once

#include "platform/tween/Tweens.h"

/// Moves a transform along a quadratic or a cubic curve, in its parent's space or in the world. An ease that
/// overshoots holds it at the curve's ends.
namespace TweenBezierExtensions {

Tween DOLocalBezierMove(Handle<Transform> transform, Vector3 p0, Vector3 p1, Vector3 p2, float duration);
Tween DOLocalBezierMove(Handle<Transform> transform, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float duration);
Tween DOBezierMove(Handle<Transform> transform, Vector3 p0, Vector3 p1, Vector3 p2, float duration);
Tween DOBezierMove(Handle<Transform> transform, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float duration);

} // namespace TweenBezierExtensions

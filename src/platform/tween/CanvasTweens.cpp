/*
 * Builds the tweens for canvas objects and sprites. Each names the property to animate, as getter
 * and setter, and hands it to `Member`, or to `MemberPart` when a single component is to change.
 * Only the anchored moves are also wrapped in `Placing`, which takes the target itself, so the
 * handle must refer to a live object when they are called.
 */
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/LayoutElement.h"
#include "platform/canvas/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

Tween Tweens::AnchoredMove(Handle<RectTransform> target, Vector2 to, float duration) {
    return Placing(*target,
                   Member(target, &RectTransform::anchoredPosition, &RectTransform::anchoredPosition, to, duration));
}

// Only x gets an end value here; `AnchoredMoveY` is its counterpart for y.
Tween Tweens::AnchoredMoveX(Handle<RectTransform> target, float to, float duration) {
    return Placing(*target, MemberPart(target, &RectTransform::anchoredPosition, &RectTransform::anchoredPosition,
                                       &Vector2::x, to, duration));
}

Tween Tweens::AnchoredMoveY(Handle<RectTransform> target, float to, float duration) {
    return Placing(*target, MemberPart(target, &RectTransform::anchoredPosition, &RectTransform::anchoredPosition,
                                       &Vector2::y, to, duration));
}

// The anchor, pivot and size tweens are not passed through `Placing`, unlike the anchored moves
// above.
Tween Tweens::AnchorMin(Handle<RectTransform> target, Vector2 to, float duration) {
    return Member(target, &RectTransform::anchorMin, &RectTransform::anchorMin, to, duration);
}

Tween Tweens::AnchorMinX(Handle<RectTransform> target, float to, float duration) {
    return MemberPart(target, &RectTransform::anchorMin, &RectTransform::anchorMin, &Vector2::x, to, duration);
}

Tween Tweens::AnchorMax(Handle<RectTransform> target, Vector2 to, float duration) {
    return Member(target, &RectTransform::anchorMax, &RectTransform::anchorMax, to, duration);
}

Tween Tweens::AnchorMaxX(Handle<RectTransform> target, float to, float duration) {
    return MemberPart(target, &RectTransform::anchorMax, &RectTransform::anchorMax, &Vector2::x, to, duration);
}

Tween Tweens::PivotY(Handle<RectTransform> target, float to, float duration) {
    return MemberPart(target, &RectTransform::pivot, &RectTransform::pivot, &Vector2::y, to, duration);
}

// `to` is a value of `sizeDelta` and is passed on as it is, without regard to the anchors.
Tween Tweens::Size(Handle<RectTransform> target, Vector2 to, float duration) {
    return Member(target, &RectTransform::sizeDelta, &RectTransform::sizeDelta, to, duration);
}

Tween Tweens::PreferredSize(Handle<LayoutElement> target, Vector2 to, float duration) {
    return Member(target, &LayoutElement::preferredSize, &LayoutElement::preferredSize, to, duration);
}

Tween Tweens::Fade(Handle<CanvasGroup> target, float to, float duration) {
    return Member(target, &CanvasGroup::alpha, &CanvasGroup::alpha, to, duration);
}

Tween Tweens::Fade(Handle<Graphic> target, float to, float duration) {
    return Member(target, &Graphic::alpha, &Graphic::alpha, to, duration);
}

// Drives the alpha inside the sprite's colour, where the other two fades drive an `alpha`
// property. A tween of the sprite's whole colour would therefore touch the same value.
Tween Tweens::Fade(Handle<SpriteRenderer> target, float to, float duration) {
    return MemberPart(target, &SpriteRenderer::color, &SpriteRenderer::color, &Color::a, to, duration);
}

// `to` is a whole colour with an alpha of its own, apart from the `Graphic::alpha` that `Fade`
// drives.
Tween Tweens::Tint(Handle<Graphic> target, Color to, float duration) {
    return Member(target, &Graphic::color, &Graphic::color, to, duration);
}

// `to` goes to `fillAmount` as given; nothing is clamped here.
Tween Tweens::Fill(Handle<Image> target, float to, float duration) {
    return Member(target, &Image::fillAmount, &Image::fillAmount, to, duration);
}

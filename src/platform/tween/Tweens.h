// Motion over time; docs/tweens.md is the guide.
//
//     _pulse = Tweens::Scale(transform(), 1.1f, 0.6f).Eased(Ease::InOutSine).Yoyo();
//
// A tween plays from the next update on, reads its start value when it starts, and keeps running on an inactive
// object. It ends silently, with no callback, when its target or owner is gone. Durations are seconds, and may be 0.
#pragma once

#include "platform/math/Path.h"
#include "platform/math/Scalar.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenSequence.h"

class CanvasGroup;
class Graphic;
class Image;
class LayoutElement;
class RectTransform;
class SpriteRenderer;

/// How a punch swings out.
struct Punch {
    /// Swings a second; there are always at least two, out and home.
    int vibrato = 10;
    /// How far it swings past its start: from 0, not at all, to 1, as far as it swung out.
    float elasticity = 1;
};

/// Makes tweens. A target is a script, given by reference, pointer or handle.
class Tweens {
public:
    static TweenSequence Sequence(Lifetime owner) { return TweenSequence(owner); }

    /// Runs `callback` after `seconds`. Add `InRealTime()` to ignore the time scale.
    static Tween After(Lifetime owner, float seconds, Tween::Callback callback);

    /// Hands `write` the eased progress, from 0 to 1, on every update.
    static Tween Progress(Lifetime owner, float duration, std::function<void(float)> write);

    /// Hands `write` a number, vector, colour or rotation on its way from `from` to `to`.
    template <class T, class Write>
    static Tween Value(Lifetime owner, T from, std::type_identity_t<T> to, float duration, Write write) {
        return Progress(owner, duration, [=](float t) mutable { write(Blend(from, to, t)); });
    }

    /// Moves any property from what `read` answers when the tween starts.
    template <class Read, class Write, class T = std::invoke_result_t<Read>>
    static Tween Property(Lifetime owner, std::type_identity_t<T> to, float duration, Read read, Write write) {
        return FromStart(owner, duration, read, [=](const T& from, float t) mutable { write(Blend(from, to, t)); });
    }

    // Placement in the world. The world x and y of a canvas element are screen pixels.
    static Tween Move(Handle<Transform> target, Vector3 to, float duration);
    static Tween MoveX(Handle<Transform> target, float to, float duration);
    static Tween MoveY(Handle<Transform> target, float to, float duration);
    static Tween MoveZ(Handle<Transform> target, float to, float duration);
    /// Goes from where the target stands through `points`, covering equal lengths in equal progress.
    static Tween MoveAlong(Handle<Transform> target, std::vector<Vector3> points, float duration, PathShape shape);
    /// Takes the short way.
    static Tween Rotate(Handle<Transform> target, Quaternion to, float duration);

    // Placement within the parent.
    static Tween LocalMove(Handle<Transform> target, Vector3 to, float duration);
    static Tween LocalMoveX(Handle<Transform> target, float to, float duration);
    static Tween LocalMoveY(Handle<Transform> target, float to, float duration);
    static Tween LocalMoveZ(Handle<Transform> target, float to, float duration);
    /// Takes the short way.
    static Tween LocalRotate(Handle<Transform> target, Quaternion to, float duration);
    /// Turns by `degrees` about an axis of the parent: for half turns and more, where the short way will not do.
    static Tween Turn(Handle<Transform> target, float degrees, Vector3 axis, float duration);
    static Tween Scale(Handle<Transform> target, Vector3 to, float duration);
    static Tween Scale(Handle<Transform> target, float to, float duration);

    // A punch swings out by `amount` and dies away, to end on its start value.
    static Tween PunchScale(Handle<Transform> target, Vector3 amount, float duration, Punch punch = {});
    static Tween PunchPosition(Handle<Transform> target, Vector3 amount, float duration, Punch punch = {});

    // Canvas elements, in canvas units.
    static Tween AnchoredMove(Handle<RectTransform> target, Vector2 to, float duration);
    static Tween AnchoredMoveX(Handle<RectTransform> target, float to, float duration);
    static Tween AnchoredMoveY(Handle<RectTransform> target, float to, float duration);
    static Tween AnchorMin(Handle<RectTransform> target, Vector2 to, float duration);
    static Tween AnchorMinX(Handle<RectTransform> target, float to, float duration);
    static Tween AnchorMax(Handle<RectTransform> target, Vector2 to, float duration);
    static Tween AnchorMaxX(Handle<RectTransform> target, float to, float duration);
    static Tween PivotY(Handle<RectTransform> target, float to, float duration);
    static Tween Size(Handle<RectTransform> target, Vector2 to, float duration);
    static Tween PreferredSize(Handle<LayoutElement> target, Vector2 to, float duration);

    // Looks. A fade moves the alpha alone.
    static Tween Fade(Handle<CanvasGroup> target, float to, float duration);
    static Tween Fade(Handle<Graphic> target, float to, float duration);
    static Tween Fade(Handle<SpriteRenderer> target, float to, float duration);
    static Tween Tint(Handle<Graphic> target, Color to, float duration);
    static Tween Fill(Handle<Image> target, float to, float duration);

    /// Kills every tween, outside sequences, whose target or owner is `lifetime`.
    static void KillAll(Lifetime lifetime);
    /// How many have not ended; a sequence counts as one.
    static int activeCount();
    /// Advances all tweens by the frame's time. The host calls this once a frame.
    static void Update();

private:
    /// Has an ambient tween that places an element on a screen canvas step once the element has moved a pixel.
    static Tween Placing(Transform& placed, Tween tween);
    /// Hands `write` what `read` answered at the start, and the progress.
    template <class Read, class Write>
    static Tween FromStart(Lifetime owner, float duration, Read read, Write write) {
        return Progress(owner, duration, [=, from = std::optional<std::invoke_result_t<Read>>()](float t) mutable {
            if (!from)
                from = read();
            write(*from, t);
        });
    }

    /// Moves a property of a script, given as its getter and setter.
    template <class Target, class T>
    static Tween Member(Handle<Target> target, T (Target::*get)() const, void (Target::*set)(T),
                        std::type_identity_t<T> to, float duration) {
        Target* script = &*target;
        return Property(
            target, to, duration, [=] { return (script->*get)(); }, [=](const T& value) { (script->*set)(value); });
    }

    /// Moves one part of such a property, and leaves the rest to others.
    template <class Target, class T>
    static Tween MemberPart(Handle<Target> target, T (Target::*get)() const, void (Target::*set)(T), float T::*part,
                            float to, float duration) {
        Target* script = &*target;
        const auto write = [=](float value) {
            T whole = (script->*get)();
            whole.*part = value;
            (script->*set)(whole);
        };
        return Property(
            target, to, duration, [=] { return (script->*get)().*part; }, write);
    }

    /// Lands on `to` exactly.
    template <class T>
    static T Blend(const T& from, const T& to, float t) {
        static_assert(!std::is_integral_v<T>, "Tween a float, and round it in the callback.");
        if constexpr (std::same_as<T, Quaternion>)
            return t == 1 ? to : glm::slerp(from, to, t);
        else
            return t == 1 ? to : LerpUnclamped(from, to, t);
    }
};

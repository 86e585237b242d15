// The little faces that cheer or sulk at the end of a level.

#include "app/random/RandomService.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"

/// Shows one of its faces, drawn afresh each time it is enabled, and keeps it moving.
class EmojiView : public Script {
public:
    void Bind(Fields& fields) override { BIND(_image, _emojis, _squeezeInDuration, _squeezeOutDuration); }

protected:
    /// Puts the face at rest, and adds to the sequence whatever follows the squeeze.
    virtual void Animate(TweenSequence sequence) = 0;

    Handle<Image> _image;

private:
    // The squeeze is appended before Animate is called, so whatever a subclass appends follows it,
    // while what it inserts at 0 runs beside it.
    void OnEnabled() final {
        constexpr Vector3 Squeezed{1.05f, 0.95f, 1};
        _image->sprite(RandomService::View().Element(_emojis));
        _image->transform().localScale(Vector3(1));
        _emojiSequence = Tweens::Sequence(this)
                             .Append(Tweens::Scale(_image->transform(), Squeezed, _squeezeInDuration))
                             .Append(Tweens::Scale(_image->transform(), 1, _squeezeOutDuration));
        Animate(_emojiSequence);
        // Set only once Animate has added its steps, so that the loop takes in the whole sequence
        // and not the squeeze alone.
        _emojiSequence.Looped().Ambient();
    }

    // A looped sequence has no end of its own, so it is stopped here; the next enabling builds
    // another around a newly drawn face.
    void OnDisabled() final { _emojiSequence.Kill(); }

    std::vector<Resource<Sprite>> _emojis;
    float _squeezeInDuration = 0, _squeezeOutDuration = 0;
    TweenSequence _emojiSequence;
};

/// Jumps and wiggles.
class SuccessEmojiView final : public EmojiView {
public:
    void Bind(Fields& fields) override {
        EmojiView::Bind(fields);
        BIND(_jumpCurve, _jumpDuration, _jumpHeight, _rotationDelay, _jumpRotations, _jumpRotationDurations);
    }

private:
    void OnCreated() override {
        // The resting position is read once, before any jump has moved the face. Every later run
        // starts from it and measures its height from it.
        _emojiTransform = _image->gameObject().Get<RectTransform>();
        _initialEmojiPosition = _emojiTransform->anchoredPosition();
    }

    void Animate(TweenSequence sequence) override {
        // The last run may have been killed in mid-jump or half turned, so both are put back
        // before the new steps are added.
        _emojiTransform->anchoredPosition(_initialEmojiPosition);
        _emojiTransform->localRotation({});
        sequence.Wait(_rotationDelay);
        // Stops at the end of the shorter list: three rotations with two durations give two turns.
        for (size_t i = 0; i < std::min(_jumpRotations.size(), _jumpRotationDurations.size()); ++i)
            sequence.Append(
                Tweens::LocalRotate(_emojiTransform, Euler(0, 0, _jumpRotations[i]), _jumpRotationDurations[i]));
        // Though added last, the jump is inserted at time 0 and so runs beside the squeeze. A
        // resting y of 10 and a height of 40 move the face to 50 along the curve.
        const float top = _initialEmojiPosition.y + _jumpHeight;
        sequence.Insert(0, Tweens::AnchoredMoveY(_emojiTransform, top, _jumpDuration).Eased(_jumpCurve));
    }

    AnimationCurve _jumpCurve;
    float _jumpDuration = 0, _jumpHeight = 0, _rotationDelay = 0;
    std::vector<float> _jumpRotations, _jumpRotationDurations;
    Handle<RectTransform> _emojiTransform;
    Vector2 _initialEmojiPosition;
};

/// Only sighs.
class FailEmojiView final : public EmojiView {
    // Fits the image to the sprite just drawn and adds no steps, so the squeeze alone is looped.
    void Animate(TweenSequence) override { _image->SetNativeSize(); }
};

REGISTER_SCRIPT(SuccessEmojiView);
REGISTER_SCRIPT(FailEmojiView);

/*
 * Plays a looping tap by shrinking an image, swapping its sprite and growing it back. ShowAfter
 * builds the loop paused and hands its start to a separate timer, so the hand stays hidden until
 * that timer runs out.
 */
#include "game/eat/TapHand.h"

#include "platform/canvas/Image.h"
#include "platform/canvas/Sprite.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"

REGISTER_SCRIPT(TapHand);

namespace {
constexpr float PressedScale = 0.9f, StrokeSeconds = 0.3f, HoldSeconds = 0.5f;
} // namespace

void TapHand::Bind(Fields& fields) {
    BIND(_image, _spriteUp, _spriteDown);
}

void TapHand::ShowAfter(float delay) {
    // Ends the loop and timer of an earlier call, so that two loops never drive the same image.
    Hide();
    _tapping = Tweens::Sequence(this)
                   .Call([this] { _image->gameObject().SetActive(true); })
                   .Append(Tweens::Scale(_image->transform(), PressedScale, StrokeSeconds))
                   .Call([this] { _image->sprite(_spriteDown); })
                   .Wait(HoldSeconds)
                   .Call([this] { _image->sprite(_spriteUp); })
                   .Append(Tweens::Scale(_image->transform(), 1.0f, StrokeSeconds))
                   .Looped()
                   .Paused();
    _delay = Tweens::After(this, delay, [this] { _tapping.Play(); }).InRealTime();
}

void TapHand::Hide() {
    _delay.Kill();
    _tapping.Kill();
    _image->sprite(_spriteUp);
    // A kill can land in the middle of a stroke, at a scale between 0.9 and 1.
    _image->transform().localScale(Vector3(1));
    _image->gameObject().SetActive(false);
}

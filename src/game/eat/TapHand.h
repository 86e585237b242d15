#pragma once

#include "platform/core/Handle.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Script.h"
#include "platform/tween/Tween.h"

class Image;
struct Sprite;

/// A hand that taps on the spot, over and over. It is hidden until asked for. Template "TapHand".
class TapHand final : public Script {
public:
    /// Hides the hand, and has it appear after `delay` seconds of real time.
    void ShowAfter(float delay);
    void Hide();

    void Bind(Fields& fields) override;

private:
    Handle<Image> _image;
    Resource<Sprite> _spriteUp, _spriteDown;
    Tween _delay, _tapping;
};

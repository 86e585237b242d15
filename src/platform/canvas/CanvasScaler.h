#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Script.h"

/// Makes the canvas beside it cover the screen, scaled so that the reference size just fits.
class CanvasScaler final : public Script {
public:
    /// The screen that layouts are made for, unless a canvas names another.
    static constexpr float ReferenceWidth = 1080, ReferenceHeight = 1920;

    /// How large a layout for `reference` is drawn on a screen of `screen` pixels.
    static float ScaleFactor(Vector2 screen, Vector2 reference = {ReferenceWidth, ReferenceHeight});

    Vector2 referenceResolution() const { return _referenceResolution; }
    void referenceResolution(Vector2 value);

    float scaleFactor() const;

    void Bind(Fields& fields) override;

private:
    Vector2 _referenceResolution{ReferenceWidth, ReferenceHeight};
};

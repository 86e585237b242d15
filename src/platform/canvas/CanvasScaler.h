#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Script.h"

/// Makes the canvas beside it cover the screen, scaled so that the reference size just fits.
class CanvasScaler final : public Script {
public:
    Vector2 referenceResolution() const { return _referenceResolution; }
    void referenceResolution(Vector2 value);

    float scaleFactor() const;

    void Bind(Fields& fields) override;

private:
    Vector2 _referenceResolution{1080, 1920};
};

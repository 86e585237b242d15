#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Script.h"

/// Scales the screen canvas beside it so that the reference size just fits. Without one, a canvas unit is a pixel.
class CanvasScaler final : public Script {
public:
    Vector2 referenceResolution() const { return _referenceResolution; }
    void referenceResolution(Vector2 value);

    float scaleFactor() const;

    void Bind(Fields& fields) override;

private:
    Vector2 _referenceResolution{1080, 1920};
};

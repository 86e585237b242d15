#include "platform/canvas/CanvasScaler.h"

#include "platform/canvas/Canvas.h"
#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(CanvasScaler);

void CanvasScaler::referenceResolution(Vector2 value) {
    _referenceResolution = value;
    if (const Handle<Canvas> canvas = gameObject().Get<Canvas>())
        canvas->FitToScreen();
}

float CanvasScaler::scaleFactor() const {
    const Vector2 ratio = glm::max(Picking::ScreenRect().size(), 1.0f) / glm::max(_referenceResolution, 1.0f);
    return std::min(ratio.x, ratio.y);
}

void CanvasScaler::Bind(Fields& fields) {
    BIND(_referenceResolution);
}

/*
 * Works out a canvas's scale from the screen and its reference size, and refits the canvas at once
 * when that size changes.
 */
#include "platform/canvas/CanvasScaler.h"

#include "platform/canvas/Canvas.h"
#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(CanvasScaler);

void CanvasScaler::referenceResolution(Vector2 value) {
    _referenceResolution = value;
    if (const Handle<Canvas> canvas = gameObject().Get<Canvas>())
        canvas->FitToScreen();
}

float CanvasScaler::ScaleFactor(Vector2 screen, Vector2 reference) {
    // On 1440 by 1920, the default reference gives 1.33 and 1, and the smaller fits both ways.
    // Raising sizes to 1 prevents division by zero.
    const Vector2 ratio = glm::max(screen, 1.0f) / glm::max(reference, 1.0f);
    return std::min(ratio.x, ratio.y);
}

float CanvasScaler::scaleFactor() const {
    return ScaleFactor(Picking::ScreenRect().size(), _referenceResolution);
}

void CanvasScaler::Bind(Fields& fields) {
    BIND(_referenceResolution);
}

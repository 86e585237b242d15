#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

/// Beside a camera that draws into a texture shown on a canvas: draws it at the texture's size times the canvas's
/// scale, so that its picture has about as many pixels as it shows on this screen. A texture's size is given for the
/// canvas's reference resolution.
class ScreenSizedRender final : public Script {
    void OnEnabled() override { Fit(); }
    void OnParentChanged() override { Fit(); }
    void OnFrame() override { Fit(); }

    void Fit() {
        const Handle<Camera> camera = gameObject().Get<Camera>();
        if (!camera || !camera->targetTexture())
            return;
        const CanvasScaler* scaler = nullptr;
        for (Transform* above = transform().parent(); above; above = above->parent())
            if (const RectTransform* element = RectTransform::From(above); element && element->parts().canvas)
                if (const Handle<CanvasScaler> found = element->parts().canvas->gameObject().Get<CanvasScaler>())
                    scaler = found.get();
        if (scaler)
            camera->textureScale(scaler->scaleFactor());
    }
};

REGISTER_SCRIPT(ScreenSizedRender);

/*
 * Sets the canvas's reference resolution and then its margins, both through `SafeAreaFactor`. That
 * factor must already match the new insets when the change arrives, or the margins and the
 * resolution would be those of the former area.
 */
#include "app/safearea/SafeAreaCanvas.h"

#include "app/safearea/SafeAreaUtil.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/LayoutElement.h"
#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(SafeAreaCanvas);

void SafeAreaCanvas::Bind(Fields& fields) {
    BIND(Top, Bottom, Left, Right);
}

void SafeAreaCanvas::OnAnySafeArea(AppEntity, int top, int bottom, int left, int right) {
    using SafeAreaUtil::CalculatePhysicalHeight;
    gameObject().Get<CanvasScaler>()->referenceResolution(
        Contexts::sharedInstance().app.safeAreaFactor().RequiredCanvasSize);
    // The result is cut to whole units: if a border of 100 pixels is 100.8 canvas units, a top
    // inset of 100 gives 100.
    if (Top)
        Top->preferredHeight(CalculatePhysicalHeight(top));
    if (Bottom)
        Bottom->preferredHeight(CalculatePhysicalHeight(bottom));
    if (Left)
        Left->preferredWidth(CalculatePhysicalHeight(left));
    if (Right)
        Right->preferredWidth(CalculatePhysicalHeight(right));
}

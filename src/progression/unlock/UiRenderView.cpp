/*
 * Turns the ingredient by 90 degrees a second, adding each frame's small turn to the rotation it
 * already has.
 */
#include "progression/unlock/UiRenderView.h"

#include "platform/core/Time.h"
#include "platform/scene/ScriptFields.h"
#include "platform/scene/Transform.h"

REGISTER_SCRIPT(Plyfold::UiRenderView);

namespace Plyfold {

void UiRenderView::Bind(Fields& fields) {
    BIND(_currentIngredient);
}

void UiRenderView::OnFrame() {
    constexpr float DegreesPerSecond = 90;
    Transform& ingredient = _currentIngredient->transform();
    // Normalised each time, since repeated products drift from unit length.
    ingredient.localRotation(glm::normalize(AngleAxis(DegreesPerSecond * Time::Instance().ambientDeltaTime, Axis::Up) *
                                            ingredient.localRotation()));
}

} // namespace Plyfold

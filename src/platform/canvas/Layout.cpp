/*
 * Settles a tree of elements one axis at a time. Settle fits an element to its content, lets its
 * layout group arrange the children, and then descends into them. The length queries below serve
 * the fitter and the groups, which ask them for what each child wants.
 */
#include "platform/canvas/Layout.h"

#include "platform/canvas/ContentFitter.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/LayoutElement.h"
#include "platform/canvas/LayoutGroup.h"

namespace {

void Settle(RectTransform& element, int axis) {
    const RectTransform::Parts& parts = element.parts();
    // The fitter goes first, because Arrange divides the room that the element's present rectangle
    // leaves.
    if (parts.fitter && (axis == AxisX ? parts.fitter->width : parts.fitter->height))
        element.Resize(axis, Layout::ContentLength(element, axis));
    if (parts.layoutGroup)
        parts.layoutGroup->Arrange(axis);
    element.ForEachActiveChild([axis](RectTransform& child) { Settle(child, axis); });
}

} // namespace

void Layout::Rebuild(RectTransform& element) {
    Settle(element, AxisX);
    Settle(element, AxisY);
}

std::optional<float> Layout::GivenLength(const RectTransform& element, int axis) {
    if (const LayoutElement* wishes = element.parts().layoutElement; wishes && wishes->preferredSize()[axis] >= 0)
        return wishes->preferredSize()[axis];
    // An asked size of 0 counts as not given, whereas a LayoutElement can ask for 0.
    const float asked = element.askedSize()[axis];
    return asked > 0 ? std::optional(asked) : std::nullopt;
}

float Layout::ContentLength(const RectTransform& element, int axis) {
    const RectTransform::Parts& parts = element.parts();
    if (parts.layoutGroup)
        return parts.layoutGroup->PreferredLength(axis);
    return parts.graphic ? parts.graphic->PreferredLength(axis) : 0;
}

float Layout::PreferredLength(const RectTransform& element, int axis) {
    const std::optional<float> given = GivenLength(element, axis);
    return given ? *given : ContentLength(element, axis);
}

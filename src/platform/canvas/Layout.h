// Layout settles all widths, from the top of the tree down, and then all heights, since wrapped text needs its width
// to know its height.
#pragma once

#include "platform/canvas/RectTransform.h"

namespace Layout {

/// Lays out an element and all below it now, without waiting for the end of the frame.
void Rebuild(RectTransform& element);

/// The length that a `LayoutElement`, or else a template or code, gave the element along `axis`.
std::optional<float> GivenLength(const RectTransform& element, int axis);
/// What its layout group or its graphic needs.
float ContentLength(const RectTransform& element, int axis);
/// The given length, or else that of the content.
float PreferredLength(const RectTransform& element, int axis);

} // namespace Layout

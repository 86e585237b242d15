#pragma once

#include "platform/canvas/ElementPart.h"

/// Cuts the elements below this one to its rectangle, for drawing and picking. Turned elements are cut along their own
/// sides, so keep those clear of the edge.
class RectClip final : public ElementPart<RectClip, &RectTransform::Parts::clip> {};

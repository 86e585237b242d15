#pragma once

#include "platform/canvas/ElementPart.h"

/// Cuts this element and those below it to its rectangle, for drawing and picking. On screen canvases only.
class RectClip final : public ElementPart<RectClip, &RectTransform::Parts::clip> {};

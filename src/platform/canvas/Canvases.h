// What the host and its tools ask of all canvases together.
#pragma once

#include "platform/canvas/TextLabel.h"

class QuadList;

namespace Canvases {

/// The layout step of a frame.
void UpdateLayout();

/// Adds all screen canvases to `quads`, in pixels and back to front.
void Paint(QuadList& quads);

/// A label that shows, and the rectangle around its lines in screen pixels from the bottom left.
struct VisibleText {
    Handle<TextLabel> label;
    Rect rect;
};

/// Every label that has text and is not faded out, clipped away or off the screen, bottom first.
std::vector<VisibleText> VisibleTexts();

} // namespace Canvases

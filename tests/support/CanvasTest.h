#pragma once

#include "platform/canvas/RectTransform.h"
#include "platform/render/QuadList.h"
#include "support/ProcessTest.h"

/// Shows templates on a canvas of 1080 x 1920 units, on a screen of 540 x 960 pixels.
class CanvasTest : public ProcessTest {
protected:
    /// Puts the XML of some elements on a new canvas, and runs a frame.
    void Show(std::string_view elements);
    void RunFrames(int count = 1);

    /// The element of that name, wherever it is.
    RectTransform& Element(std::string_view name);

    template <class T>
    T& On(std::string_view name) {
        return *Element(name).gameObject().Get<T>();
    }

    /// Its rectangle in canvas units, from the bottom left of the screen.
    Rect PlaceOf(std::string_view name);

    /// Points are pixels. A drag moves in `steps` frames, and does not release.
    void Tap(Vector2 point);
    void Drag(Vector2 from, Vector2 to, int steps = 4);
    void Release();

    QuadList Painted();

private:
    int _shown = 0;
};

void PrintTo(const Rect& rect, std::ostream* stream);

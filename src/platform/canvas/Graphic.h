#pragma once

#include "platform/canvas/ElementPart.h"
#include "platform/math/Color.h"

class Painter;

/// What an element shows in its rectangle: an image or a text.
class Graphic : public ElementPart<Graphic, &RectTransform::Parts::graphic> {
public:
    Color color() const { return _color; }
    void color(Color value) { _color = value; }
    float alpha() const { return _color.a; }
    void alpha(float value) { _color.a = value; }

    /// Whether its rectangle stops the pointer, even while it is transparent.
    bool raycastTarget() const { return _raycastTarget; }
    void raycastTarget(bool value) { _raycastTarget = value; }

    /// The length that its content asks of layout along `axis`. The height may depend on the present width.
    virtual float PreferredLength(int axis) const = 0;
    /// Draws itself into `rect`, its element's.
    virtual void Paint(Painter& painter, const Rect& rect) const = 0;

    void Bind(Fields& fields) override;

private:
    Color _color = Color::White;
    bool _raycastTarget = true;
};

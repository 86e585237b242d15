#pragma once

#include "platform/canvas/ElementPart.h"

/// Tells the layout group above what this element wants, in place of its own size or its content's.
class LayoutElement final : public ElementPart<LayoutElement, &RectTransform::Parts::layoutElement> {
public:
    /// A negative length is no wish.
    Vector2 preferredSize() const { return _preferredSize; }
    void preferredSize(Vector2 value) { _preferredSize = value; }
    float preferredWidth() const { return _preferredSize.x; }
    void preferredWidth(float value) { _preferredSize.x = value; }
    float preferredHeight() const { return _preferredSize.y; }
    void preferredHeight(float value) { _preferredSize.y = value; }

    /// Leaves the element to its own anchors, and no gap in the group.
    bool ignoreLayout() const { return _ignoreLayout; }
    void ignoreLayout(bool value) { _ignoreLayout = value; }

    /// Its share of the room that a row or a column has left over, or is short of.
    float flexible = 0;
    /// Takes a share of 1 of what is short, and none of what is left over.
    bool shrinks = false;

    void Bind(Fields& fields) override;

private:
    Vector2 _preferredSize{-1};
    bool _ignoreLayout = false;
};

#pragma once

#include "platform/canvas/ElementPart.h"
#include "platform/canvas/Placement.h"

/// Places and sizes the active child elements, in every frame: to move one by a tween, move a child of it.
class LayoutGroup : public ElementPart<LayoutGroup, &RectTransform::Parts::layoutGroup> {
public:
    Padding padding;
    /// Where the children stand when they leave room.
    Alignment align;

    /// What its children and its padding need along `axis`.
    virtual float PreferredLength(int axis) const = 0;
    virtual void Arrange(int axis) = 0;

    void Bind(Fields& fields) override;

protected:
    /// Calls `visit` with each child that takes part.
    template <class Visit>
    void ForEachMember(Visit visit) const;
    /// Where a block of `length` starts along `axis`, from the element's bottom left corner.
    float AlignedStart(int axis, float length) const;
    /// The length inside the padding.
    float Room(int axis) const;
};

/// A row or a column. Along it, a child gets its preferred length; across it, the length that it was given, or else
/// all.
class LineLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;

    float PreferredLength(int axis) const override;
    void Arrange(int axis) override;
    void Bind(Fields& fields) override;

protected:
    explicit LineLayoutGroup(int along) : _along(along) {}

private:
    void ArrangeAlong();
    void ArrangeAcross(int axis);

    int _along;
};

/// A row, from the left.
class HorizontalLayoutGroup final : public LineLayoutGroup {
public:
    HorizontalLayoutGroup() : LineLayoutGroup(AxisX) {}
};

/// A column, from the top.
class VerticalLayoutGroup final : public LineLayoutGroup {
public:
    VerticalLayoutGroup() : LineLayoutGroup(AxisY) {}
};

/// Cells of one size, in rows from the top left.
class GridLayoutGroup final : public LayoutGroup {
public:
    Vector2 cellSize{100};
    Vector2 spacing;
    /// 0 means as many as fit.
    int columns = 0;

    float PreferredLength(int axis) const override;
    void Arrange(int axis) override;
    void Bind(Fields& fields) override;

private:
    /// The numbers of columns and rows.
    Vector2Int Shape() const;
};

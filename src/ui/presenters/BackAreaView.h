#pragma once

#include "ui/presenters/ModalUiScreen.h"

enum class DragAxis { Horizontal, Vertical };

/// The part of a screen on which a swipe to the right, or downwards, pulls the screen away and the one below it in.
class BackAreaView final : public Script, public IDragHandler {
public:
    ::ModalCategory ModalCategory = ::ModalCategory::Screen;
    ::DragAxis DragAxis = ::DragAxis::Horizontal;

    void Bind(Fields& fields) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnCreated() override;
    /// Whether the screen can go back and nothing has covered it.
    bool IsSwipeable() const;
    /// The part of `movement` that goes the way of the swipe.
    float Along(Vector2 movement) const;
    float GetClampedAxisAwareDrag(Vector2 position) const;
    Handle<ModalUiScreen> FindPreviousScreen() const;
    void SnapBackToCurrentScreen();

    Handle<ModalUiScreen> _modalUiScreen, _previousUiScreen;
    Vector2 _startPosition;
};

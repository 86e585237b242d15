// A script hears the pointer by deriving from these. An event goes to the nearest object, from the picked one upwards,
// that has a running script for it, and there to each such script. Mouse and touch are the same pointer.
#pragma once

#include "platform/math/Vector.h"

/// Points and movements are in screen pixels, from the bottom left.
struct PointerEvent {
    Vector2 position;
    /// The movement of this event. At the end of a drag that of its last move, or zero if the pointer has rested since.
    Vector2 delta;
    Vector2 pressPosition;
    /// Notches of the wheel; positive is right and up.
    Vector2 wheel;
};

class IPointerHandler {
public:
    /// Whether pressing this would do anything now. It is for tools that list the controls, and filters no events.
    virtual bool RespondsToInteraction() const { return true; }

protected:
    ~IPointerHandler() = default;
};

class IPointerDownHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Ends every press: at the release, wherever that is, or when a drag takes the pointer away.
class IPointerUpHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// A press and a release on one object, with no drag between them.
class IPointerClickHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// The pointer, held down, has left the pressed object.
class IPointerExitHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// The move that begins a drag is reported to `OnBeginDrag` and then to `OnDrag`.
class IDragHandler : public virtual IPointerHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class IWheelHandler : public virtual IPointerHandler {
public:
    virtual void OnWheel(const PointerEvent& event) = 0;
};

/*
 * Turns one pointer's reports into handler events. `Press` picks an object and notes who hears the
 * rest of the gesture; `Move`, `Release` and `Cancel` then serve those targets, wherever the
 * pointer goes. `_event` holds the positions and is copied for each event sent, while `_gesture`
 * lasts from a press to its release or cancel. `Input::Deliver` makes the calls.
 */
#include "platform/input/EventSystem.h"

#include "platform/core/ErrorBoundary.h"
#include "platform/core/Time.h"
#include "platform/input/Picking.h"
#include "platform/input/Routing.h"
#include "platform/scene/Running.h"
#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(EventSystem);

namespace {

template <class Handler>
void SendEvent(Handle<SceneObject> target, void (Handler::*receive)(const PointerEvent&), PointerEvent event) {
    if (target)
        Routing::ForEachHandler<Handler>(
            *target, [&](Handler& handler) { ErrorBoundary::Run([&] { (handler.*receive)(event); }); });
}

} // namespace

void EventSystem::Bind(Fields& fields) {
    BIND(dragThreshold);
}

void EventSystem::OnEnabled() {
    Running<EventSystem>::Join(*this);
}

void EventSystem::OnDisabled() {
    Running<EventSystem>::Leave(*this);
    _gesture = {};
}

void EventSystem::Press(Vector2 position) {
    // A press still held ends first, with its own `_event`, which the next line overwrites.
    Cancel();
    _event = {.position = position, .pressPosition = position};
    SceneObject* picked = Picking::Pick(position);
    _gesture = {.up = Routing::Nearest<IPointerUpHandler>(picked),
                .click = Routing::Nearest<IPointerClickHandler>(picked),
                .exit = Routing::Nearest<IPointerExitHandler>(picked),
                .drag = Routing::Nearest<IDragHandler>(picked)};
    SendEvent(Routing::Nearest<IPointerDownHandler>(picked), &IPointerDownHandler::OnPointerDown, _event);
}

void EventSystem::Move(Vector2 position) {
    _event.delta = position - _event.position;
    _event.position = position;
    _gesture.lastMoveFrame = Time::Instance().frameCount;
    if (_event.delta == Vector2(0))
        return;

    // From (100, 100) with a threshold of 10, a move to (106, 108) is exactly 10 away and begins
    // the drag; `OnDrag` follows in the same move.
    if (_gesture.drag && !_gesture.dragging && glm::distance(position, _event.pressPosition) >= dragThreshold) {
        // What has come over the press since it began, such as a popup's dimmer, takes the drag away from below.
        const SceneObject* pressed = Picking::Pick(_event.pressPosition);
        if (pressed && pressed->transform().IsChildOf(_gesture.drag->transform()))
            BeginDrag();
        else
            _gesture.drag = nullptr;
    }
    if (_gesture.dragging)
        SendEvent(_gesture.drag, &IDragHandler::OnDrag, _event);

    if (_gesture.exit) {
        const SceneObject* under = Picking::Pick(position);
        // Emptied as it is sent, so a press reports its exit only once, even if the pointer comes
        // back and leaves again.
        if (!under || !under->transform().IsChildOf(_gesture.exit->transform()))
            SendEvent(std::exchange(_gesture.exit, {}), &IPointerExitHandler::OnPointerExit, _event);
    }
}

void EventSystem::BeginDrag() {
    _gesture.dragging = true;
    // A drag can no longer click or exit. The up is sent below and emptied, so that `Cancel` does
    // not send it a second time.
    _gesture.click = _gesture.exit = nullptr;
    SendEvent(_gesture.drag, &IDragHandler::OnBeginDrag, _event);
    SendEvent(std::exchange(_gesture.up, {}), &IPointerUpHandler::OnPointerUp, _event);
}

void EventSystem::Release() {
    const Handle<SceneObject> click = _gesture.click;
    // Decided before `Cancel`, which empties the gesture and whose handlers may change what lies
    // under the pointer.
    const bool clicked = click && click.get() == Routing::Nearest<IPointerClickHandler>(Picking::Pick(_event.position));
    Cancel();
    if (clicked)
        SendEvent(click, &IPointerClickHandler::OnPointerClick, _event);
}

void EventSystem::Cancel() {
    const Gesture ended = std::exchange(_gesture, {});
    // With no move in this frame or the one before, the pointer stood still: after a last move in
    // frame 100, a release in 101 keeps its delta and one in 102 ends with none.
    if (Time::Instance().frameCount - ended.lastMoveFrame > 1)
        _event.delta = {};
    SendEvent(ended.up, &IPointerUpHandler::OnPointerUp, _event);
    if (ended.dragging)
        SendEvent(ended.drag, &IDragHandler::OnEndDrag, _event);
}

void EventSystem::Wheel(Vector2 position, Vector2 notches) {
    SendEvent(Routing::Nearest<IWheelHandler>(Picking::Pick(position)), &IWheelHandler::OnWheel,
              {.position = position, .wheel = notches});
}

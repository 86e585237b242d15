#pragma once

#include "platform/input/PointerHandlers.h"
#include "platform/scene/Script.h"

/// Turns the pointer's presses and moves into the events of `PointerHandlers.h`. A scene needs one.
class EventSystem final : public Script {
public:
    /// How far, in pixels, a held pointer moves before it drags.
    float dragThreshold = 10;

    void Bind(Fields& fields) override;

private:
    friend class Input;

    void OnEnabled() override;
    void OnDisabled() override;

    void Press(Vector2 position);
    void Move(Vector2 position);
    void Release();
    void Cancel();
    void Wheel(Vector2 position, Vector2 notches);
    void BeginDrag();

    /// Who gets the rest of the present press; they are found when it begins.
    struct Gesture {
        Handle<SceneObject> up, click, exit, drag;
        bool dragging = false;
        int64_t lastMoveFrame = 0;
    };

    PointerEvent _event;
    Gesture _gesture;
};

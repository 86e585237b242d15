#pragma once

#include "platform/core/Handle.h"
#include "platform/math/Vector.h"

#include <string_view>

/// The keys that edit a line of text.
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

/// What can hold the keyboard.
class IKeyboardHandler {
public:
    virtual void OnText(std::string_view utf8) = 0;
    virtual void OnKey(EditKey key) = 0;

protected:
    ~IKeyboardHandler() = default;
};

/// The pointer and the keys. The host reports them at any time, and they arrive, in order, in the next `Deliver`.
/// Points are screen pixels from the bottom left. Pointer events reach objects only while an `EventSystem` runs.
class Input {
public:
    static void PressPointer(Vector2 position);
    static void MovePointer(Vector2 position);
    /// Releases where the pointer last was.
    static void ReleasePointer();
    /// Ends a press or a drag without a click, as when the window loses the pointer.
    static void CancelPointer();
    static void TurnWheel(Vector2 notches);
    static void TypeText(std::string_view utf8);
    static void PressKey(EditKey key);
    static void PressBack();
    /// A key from 'a' to 'z', as a shortcut; text comes by `TypeText`.
    static void PressLetter(char letter);

    /// The input step of a frame: the host calls it once in each.
    static void Deliver();

    static Vector2 pointerPosition();
    /// True during the one frame in which the back key went down.
    static bool backPressed();
    /// The same for the key of a small letter.
    static bool letterPressed(char letter);

    /// Who gets typed text, if anyone. Each press of the pointer takes the keyboard away first.
    static Handle<IKeyboardHandler> keyboardFocus();
    static void keyboardFocus(Handle<IKeyboardHandler> handler);
};

#pragma once

#include "platform/core/Handle.h"
#include "platform/math/Vector.h"

#include <string_view>

/// The keys that edit a line of text.
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

class SceneObject;

/// What can hold the keyboard.
class IKeyboardHandler {
public:
    virtual void OnText(std::string_view utf8) = 0;
    virtual void OnKey(EditKey key) = 0;
    /// Where it shows on the screen, if it does, so that what covers it there can take the keyboard away.
    virtual const SceneObject* keyboardObject() const { return nullptr; }

protected:
    ~IKeyboardHandler() = default;
};

/// What the pointer does, as the host reports it.
enum class PointerAction { Press, Move, Release, Cancel, Wheel };

/// What lies above the whole game, such as a developer's panel: it hears the pointer before the game does.
class IPointerOverlay {
public:
    /// Whether a press at that point falls on it. Then the press, and the moves and the release that follow it, are
    /// its alone; so is a turn of the wheel there.
    virtual bool Covers(Vector2 position) const = 0;
    /// It hears every report, also those that the game gets. For the wheel `position` is its notches.
    virtual void OnPointer(PointerAction action, Vector2 position) = 0;

protected:
    ~IPointerOverlay() = default;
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
    /// F1 is 1.
    static void PressFunctionKey(int number);

    /// The input step of a frame: the host calls it once in each.
    static void Deliver();

    static Vector2 pointerPosition();
    /// True during the one frame in which the back key went down.
    static bool backPressed();
    /// The same for the key of a small letter.
    static bool letterPressed(char letter);
    static bool functionKeyPressed(int number);

    /// Hears the pointer first; none when empty.
    static Handle<IPointerOverlay> overlay();
    static void overlay(Handle<IPointerOverlay> handler);

    /// Who gets typed text, if anyone. Each press of the pointer takes the keyboard away first.
    static Handle<IKeyboardHandler> keyboardFocus();
    static void keyboardFocus(Handle<IKeyboardHandler> handler);
};

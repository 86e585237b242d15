/*
 * Translates SDL's pointer and keyboard events into calls of `Input`, with the pointer's position
 * turned into a screen point by the `Window`. No handler runs from here: `Input` queues the
 * reports until its next `Deliver`. Typed text comes apart from the key presses, through SDL's
 * text input, which `FollowKeyboardFocus` switches on and off.
 */
#include "platform/host/WindowInput.h"

#include "platform/core/Screen.h"
#include "platform/host/Window.h"
#include "platform/input/Input.h"
#include "platform/math/Rect.h"

#include <SDL.h>

namespace {

constexpr std::pair<SDL_Keycode, EditKey> EditKeys[] = {
    {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},  {SDLK_LEFT, EditKey::Left},
    {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},      {SDLK_END, EditKey::End},
    {SDLK_RETURN, EditKey::Enter},        {SDLK_KP_ENTER, EditKey::Enter},
};

void ReportKey(const SDL_KeyboardEvent& event) {
    // SDL's codes for the letters are their lowercase ASCII characters, whether or not Shift is
    // held.
    if (event.keysym.sym >= SDLK_a && event.keysym.sym <= SDLK_z && !event.repeat)
        return Input::PressLetter(static_cast<char>(event.keysym.sym));
    const SDL_Keycode pressed = event.keysym.sym;
    // F1 to F12 have consecutive codes, so F5 gives 5.
    if (pressed >= SDLK_F1 && pressed <= SDLK_F12 && !event.repeat)
        return Input::PressFunctionKey(pressed - SDLK_F1 + 1);
    if ((pressed == SDLK_ESCAPE || pressed == SDLK_AC_BACK) && !event.repeat)
        Input::PressBack();
    // Repeats pass here, so a held Backspace is reported again and again.
    for (const auto& [code, key] : EditKeys)
        if (code == pressed)
            Input::PressKey(key);
}

void ReportButton(const SDL_MouseButtonEvent& event, Vector2 point) {
    const Screen& screen = Screen::Instance();
    if (event.button != SDL_BUTTON_LEFT)
        return;
    // A release counts anywhere, so that a press that began on the screen ends even beside it.
    if (event.state == SDL_RELEASED)
        Input::ReleasePointer();
    else if (Rect::MinMax({}, Vector2(screen.width, screen.height)).Contains(point))
        Input::PressPointer(point);
}

} // namespace

void ReportInputEvent(const SDL_Event& event, const Window& window) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return ReportButton(event.button, window.ToScreen(event.button.x, event.button.y));
    case SDL_MOUSEMOTION:
        return Input::MovePointer(window.ToScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
        return Input::TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_TEXTINPUT:
        return Input::TypeText(event.text.text);
    case SDL_KEYDOWN:
        return ReportKey(event.key);
    }
}

void FollowKeyboardFocus() {
    const bool wanted = static_cast<bool>(Input::keyboardFocus());
    // This runs every frame that is not paused, so SDL is told only when its state differs from
    // the wish.
    if (wanted != (SDL_IsTextInputActive() == SDL_TRUE))
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

#pragma once

class Window;
union SDL_Event;

/// Reports an event of the pointer or the keyboard to `Input`, and ignores any other.
void ReportInputEvent(const SDL_Event& event, const Window& window);

/// Lets the system compose text, or show its keyboard, just while something has the keyboard's focus.
void FollowKeyboardFocus();

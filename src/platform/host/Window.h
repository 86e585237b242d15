#pragma once

#include "platform/math/Vector.h"

#include <functional>
#include <memory>

struct SDL_Window;

/// The desktop window and its GLES 3 context. The game's `Screen` is all of a tall window, and the centred 9:16 part
/// of a wide one.
class Window {
public:
    /// Opens it hidden, portrait and fitted to the display. Throws when there is no display or no GLES 3. `sized` runs
    /// as soon as the `Screen` has the size that the window will have, before the window and its context take their
    /// time to open: for work that depends on the size and can go on beside them.
    explicit Window(const std::function<void()>& sized = {});
    ~Window();

    void Show();

    /// Makes the `Screen` follow the window's size.
    void FitScreen();

    /// The screen point at a position that the window system reports; it may lie outside the screen.
    Vector2 ToScreen(int x, int y) const;

    /// Makes the next `Present` draw even an unchanged frame.
    void Invalidate() { _invalid = true; }
    /// Shows the composed frame, unless the window shows just that already.
    void Present();

    /// Of the display that it is on, in frames a second.
    int refreshRate() const;

private:
    struct VideoSystem {
        VideoSystem();
        ~VideoSystem();
    };

    VideoSystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    /// In pixels, of which a high-density display has several to each point of the window system.
    Vector2Int _size, _screenCorner;
    Vector2 _pixelsPerPoint{1};
    bool _invalid = true;
};

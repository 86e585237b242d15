/*
 * Opens an SDL window with an OpenGL ES 3 context and maps its pixels to the game's `Screen`. The
 * constructor starts SDL's video, sizes the `Screen`, opens the hidden window and makes its
 * context, in that order. `FitScreen` stores the size, scale and corner that `ToScreen` and
 * `Present` use, so it must run after each change of size. `Present` skips both the drawing and
 * the swap while nothing has changed.
 */
#include "platform/host/Window.h"

#include "platform/core/Error.h"
#include "platform/core/Screen.h"
#include "platform/host/Application.h"
#include "platform/mesh/Picture.h"
#include "platform/render/Graphics.h"
#include "platform/resources/Resources.h"

#include <SDL.h>
// SDL draws through EGL (see VideoSystem), whose X11 types are not needed here.
#define EGL_NO_X11
#include <EGL/egl.h>

namespace {

constexpr int SmallestHeight = 480;
constexpr int UsualRefreshRate = 60;
/// Leaves room for the title bar.
constexpr float ShareOfDisplayHeight = 0.9f;

/// With no display, SDL quietly falls back on a driver that shows nothing.
bool FellBackOnNoDisplay() {
    // SDL names no driver before it is started, so a `VideoSystem` must exist by now. A driver
    // that the hint asks for is accepted, even one without a display.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

void SetIcon(SDL_Window* window) {
    const Resource<Picture> icon = Resources::Load<Picture>("Window/Icon");
    SDL_Surface* surface =
        icon ? SDL_CreateRGBSurfaceWithFormat(0, icon->width, icon->height, 32, SDL_PIXELFORMAT_RGBA32) : nullptr;
    if (!surface)
        return;
    // SDL's rows run from the top down and the picture's from the bottom up, so row 0 takes the
    // picture's last row.
    for (int row = 0; row < icon->height; ++row)
        for (int x = 0; x < icon->width; ++x)
            static_cast<Color32*>(surface->pixels)[row * icon->width + x] = icon->at(x, icon->height - 1 - row);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

SDL_Window* OpenPortraitWindow(const std::function<void()>& sized) {
    Require(!FellBackOnNoDisplay(), "There is no display to open a window on.");
    SDL_Rect display{};
    SDL_GetDisplayUsableBounds(0, &display);
    // A usable height of 1000 gives 900; one of 500 gives 450, which is raised to 480. If SDL
    // reports no bounds, the zeroed height ends at 480 too.
    const int height = std::max(SmallestHeight, static_cast<int>(static_cast<float>(display.h) * ShareOfDisplayHeight));
    Screen::Instance().FitInto(Screen::PortraitWidth(height), height);
    if (sized)
        sized();

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_Window* window =
        SDL_CreateWindow(std::string(Application::Name).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         Screen::PortraitWidth(height), height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    Require(window, "Cannot open a window with OpenGL ES 3: {}", SDL_GetError());
    SDL_SetWindowMinimumSize(window, Screen::PortraitWidth(SmallestHeight), SmallestHeight);
    SetIcon(window);
    return window;
}

} // namespace

Window::VideoSystem::VideoSystem() {
    // `ReportInputEvent` knows only the mouse, so touches must come as mouse events.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The constructor of `Window` asks EGL for the current surface, and on X11 there is one only
    // if SDL does not use GLX.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        Fail("There is no display to open a window on: {}", SDL_GetError());
}

Window::VideoSystem::~VideoSystem() {
    SDL_Quit();
}

// The members' order matters: `_video` comes before the window and the window before its context,
// and they are undone in reverse.
Window::Window(const std::function<void()>& sized)
    : _window(OpenPortraitWindow(sized), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext) {
    Require(_context != nullptr, "This display does not offer OpenGL ES 3: {}", SDL_GetError());
    SDL_GL_SetSwapInterval(1);
    // A renderer on the CPU swaps by copying its picture out, and keeping it costs nothing, so that a frame that
    // changes in part need draw only that part into the window. On a GPU a kept window may cost a copy each swap.
    Graphics::windowKeepsItsPicture(Graphics::DrawsOnTheCpu() &&
                                    eglSurfaceAttrib(eglGetCurrentDisplay(), eglGetCurrentSurface(EGL_DRAW),
                                                     EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE);
    FitScreen();
}

Window::~Window() {
    // Members are destroyed only after this body, so the context still exists while `Graphics`
    // releases.
    Graphics::Release();
}

void Window::Show() {
    SDL_ShowWindow(_window.get());
}

void Window::FitScreen() {
    Vector2Int pixels, points;
    SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    // At least one pixel and one point, so that the scale is never zero or a division by zero.
    pixels = glm::max(pixels, 1);
    _invalid |= std::exchange(_size, pixels) != pixels;
    _pixelsPerPoint = Vector2(pixels) / Vector2(glm::max(points, 1));

    Screen::Instance().FitInto(pixels.x, pixels.y);
    _screenCorner = {Screen::Instance().left(), 0};
}

Vector2 Window::ToScreen(int x, int y) const {
    // The half aims at the middle of a point, and y turns to count from the bottom: at scale 2 in
    // a window 1000 pixels high, y 10 is 21 from the top and 979 from the bottom.
    const Vector2 fromTopLeft = (Vector2(x, y) + 0.5f) * _pixelsPerPoint;
    return Vector2(fromTopLeft.x, static_cast<float>(_size.y) - fromTopLeft.y) - Vector2(_screenCorner);
}

void Window::Present() {
    if (!std::exchange(_invalid, false) && !Graphics::Changed())
        return;
    Graphics::DrawToWindow(_size, _screenCorner);
    SDL_GL_SwapWindow(_window.get());
}

int Window::refreshRate() const {
    // Zeroed, so that a failed query ends at the usual rate, as does a rate that SDL does not know
    // and reports as 0.
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate;
}

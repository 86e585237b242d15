#pragma once

/// The `sortingOrder` of each layer of the screen, across both canvases, from the bottom up. Modals take theirs by
/// themselves; any other view that leaves its canvas's layer has a `Canvas` with one of these numbers.
namespace SortOrder {

constexpr int StackingInput = -100;
constexpr int GameCanvas = 0;
constexpr int AppCanvas = 10;
constexpr int Splash = 100;
constexpr int Screens = 1000;
constexpr int Dimmer = 2000;
constexpr int Popups = 3000;
constexpr int ModalPopups = 4000;
constexpr int FadeScreens = 5000;
constexpr int FlyingCoins = 6000;
constexpr int LoadingOverlay = 7000;
constexpr int Ad = 8000;
constexpr int DebugPanel = 9000;

/// How many numbers a stack of modals has to itself.
constexpr int StackRoom = 1000;

} // namespace SortOrder

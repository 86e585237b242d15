#pragma once

#include "model/modal/ModalCategory.h"

/// The `sortingOrder` of each layer of the screen, across both canvases, from the bottom up. Modals take theirs by
/// themselves; any other view that leaves its canvas's layer has a `Canvas` with one of these numbers.
namespace SortOrder {

constexpr int StackingInput = -100;
constexpr int GameCanvas = 0;
constexpr int AppCanvas = 10;
constexpr int Splash = 100;
constexpr int Screens = 1000;
constexpr int Popups = 3000;
constexpr int ModalPopups = 4000;
constexpr int FadeScreens = 5000;
constexpr int FlyingCoins = 6000;
constexpr int LoadingOverlay = 7000;
constexpr int Ad = 8000;
constexpr int DebugPanel = 9000;

/// How many numbers a stack of modals has to itself.
constexpr int StackRoom = 1000;

/// Where the stack of a category begins.
constexpr int StackBottom(ModalCategory category) {
    constexpr int Bottoms[] = {Screens, Popups, ModalPopups};
    return Bottoms[static_cast<int>(category)];
}

/// The dimmer of a stack of popups lies directly beneath it, and so above every stack below.
constexpr int Dimmer(ModalCategory category) {
    return StackBottom(category) - 1;
}

} // namespace SortOrder

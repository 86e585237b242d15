#pragma once

#include "harness/AppTest.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Error.h"
#include "platform/scene/Scenes.h"

/// The app, with helps for looking at its screens.
class UiTest : public AppTest {
protected:
    /// Longer than any transition.
    static constexpr double SettleSeconds = 0.7;

    /// Opens a screen or popup by its template's name, and waits until it stands still.
    void Open(std::string_view name);
    /// Presses the back key, and waits likewise.
    void Back();
    /// Puts the XML of some elements on the game's canvas.
    void Show(std::string_view elements);

    /// The first object of that name, active or not.
    static SceneObject& Named(std::string_view name);

    template <class T>
    static T& On(std::string_view name) {
        return *Named(name).Get<T>();
    }

    /// Its rectangle on the screen, from the bottom left. A name may go on into a path below its object:
    /// "AppRatingPopup/Window/Panel".
    static Rect ScreenRectOf(std::string_view name);
    /// Each pair, one of `these` and one of `those`, whose rectangles on the screen overlap; named as for
    /// `ScreenRectOf`.
    static std::vector<std::string> Overlaps(std::initializer_list<std::string_view> these,
                                             std::initializer_list<std::string_view> those);

    /// Its middle, as the driver's commands take a point.
    static std::string PointOf(std::string_view name);

    /// The path and text of each visible label that is clipped or lacks a glyph.
    static std::vector<std::string> UnfitTexts();

private:
    int _shown = 0;
};

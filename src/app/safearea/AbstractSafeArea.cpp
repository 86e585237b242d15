/*
 * Converts insets into a screen rectangle, and connects a starting script to the safe area.
 */
#include "app/safearea/AbstractSafeArea.h"

#include "platform/core/Screen.h"

Rect AbstractSafeArea::CalculateSafeAreaRect(int top, int bottom, int left, int right) {
    const Screen& screen = Screen::Instance();
    // The origin is at the bottom left: on a screen 2000 high, insets of 100 at the top and 50 at
    // the bottom give y 50 and height 1850.
    return {static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(screen.width - left - right),
            static_cast<float>(screen.height - top - bottom)};
}

void AbstractSafeArea::OnStart() {
    _subscriptions.Listen<IAnySafeAreaListener>(this);
    AppContext& app = Contexts::sharedInstance().app;
    const SafeAreaComponent area = app.safeArea();
    // Passes on the current area by hand, so that a script need not wait for a change. `SafeArea`
    // must be set by then.
    OnAnySafeArea(app.safeAreaEntity(), area.Top, area.Bottom, area.Left, area.Right);
}

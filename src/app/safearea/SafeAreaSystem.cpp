/*
 * Stores the insets at start and derives from them how large the canvas must be for its reference
 * area to remain beside the border.
 */
#include "app/safearea/SafeAreaSystem.h"

#include "model/config/IAppConfig.h"
#include "platform/core/Screen.h"

void SafeAreaSystem::Initialize() {
    // No notch is deeper than this; a greater inset is a wrong report.
    constexpr int MaxTopInset = 300;
    const Screen::Insets unsafe = Screen::Instance().unsafe;
    // A top inset of 300 is kept, but 301 counts as none. The side insets start at zero.
    _app.SetSafeArea(unsafe.top > MaxTopInset ? 0 : unsafe.top, unsafe.bottom, 0, 0);
    // Called directly so that the factor exists as soon as initialization is done.
    UpdateFactor();
}

void SafeAreaSystem::UpdateFactor() {
    const SafeAreaComponent& area = _app.safeArea();
    const Vector2 screen(Screen::Instance().width, Screen::Instance().height);
    const Vector2 border(area.Left + area.Right, area.Top + area.Bottom);
    // With a border of 100 on a screen 2000 high and a reference height of 1920, the required
    // height is 2100 / 2000 * 1920 = 2016, and the border takes 100.8 of it.
    const Vector2 required = (border + screen) / screen * _config.app().ReferenceResolution();
    _app.ReplaceSafeAreaFactor(border, border / screen * required, required);
}

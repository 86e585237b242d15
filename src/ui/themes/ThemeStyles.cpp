/*
 * Finds the part of a theme for a style by using the style's value as an index into a list of
 * getters. Each StyleOf overload hands its own list to Pick, so reordering a list changes what
 * existing styles show.
 */
#include "ui/themes/ThemeStyles.h"

#include <array>

namespace {

/// `getters` stand in the order of the styles. An unknown style reads as the first.
template <class Style, class... Getters>
const auto& Pick(const IThemeConfig& theme, Style style, Getters... getters) {
    const std::array all{getters...};
    // A negative value turns into a huge index here, and so falls back to the first getter as
    // well.
    const auto index = static_cast<size_t>(style);
    return (theme.*all[index < all.size() ? index : 0])();
}

using Theme = IThemeConfig;

} // namespace

const UiButtonStyleContent& StyleOf(const IThemeConfig& theme, UiButtonStyle style) {
    // Value 2 calls DeclineButton, while 7 or more falls back to Button.
    return Pick(theme, style, &Theme::Button, &Theme::Accent1Button, &Theme::DeclineButton, &Theme::SubtleButton,
                &Theme::LightButton, &Theme::Accent2Button, &Theme::RewardButton);
}

const UiLabelStyleContent& StyleOf(const IThemeConfig& theme, UiLabelStyle style) {
    return Pick(theme, style, &Theme::Copy, &Theme::Title, &Theme::PopupCopy, &Theme::PopupTitle, &Theme::GdprCopy,
                &Theme::GdprTitle, &Theme::ButtonText, &Theme::AccentButtonText, &Theme::DeclineButtonText,
                &Theme::SubtleButtonText, &Theme::LightButtonText, &Theme::InputFieldPopup,
                &Theme::InputFieldPlaceholderPopup);
}

const UiBackgroundStyleContent& StyleOf(const IThemeConfig& theme, UiBackgroundStyle style) {
    return Pick(theme, style, &Theme::Background, &Theme::GdprBackground, &Theme::PopupBackground,
                &Theme::AsyncLoadingBackground);
}

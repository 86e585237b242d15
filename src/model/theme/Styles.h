#pragma once

#include "platform/resources/Fields.h"

/// Which of the theme's buttons a button looks like.
enum class UiButtonStyle { Button, Accent1, Decline, Subtle, Light, Accent2, Reward };
BINDABLE_ENUM(UiButtonStyle, Button, Accent1, Decline, Subtle, Light, Accent2, Reward);

/// Which of the theme's labels a label looks like.
enum class UiLabelStyle {
    Copy,
    Title,
    PopupCopy,
    PopupTitle,
    GdprCopy,
    GdprTitle,
    ButtonText,
    AccentButtonText,
    DeclineButtonText,
    SubtleButtonText,
    LightButtonText,
    InputFieldPopup,
    InputFieldPlaceholderPopup
};
BINDABLE_ENUM(UiLabelStyle, Copy, Title, PopupCopy, PopupTitle, GdprCopy, GdprTitle, ButtonText, AccentButtonText,
              DeclineButtonText, SubtleButtonText, LightButtonText, InputFieldPopup, InputFieldPlaceholderPopup);

/// Which of the theme's backgrounds a background looks like.
enum class UiBackgroundStyle { Background, GdprBackground, PopupBackground, AsyncLoadingBackground };
BINDABLE_ENUM(UiBackgroundStyle, Background, GdprBackground, PopupBackground, AsyncLoadingBackground);

/// The one look of a tinted image.
enum class UiThemeableImageStyle { Ui };
BINDABLE_ENUM(UiThemeableImageStyle, Ui);

/// The one look of an image button.
enum class UiImageButtonStyle { Ui };
BINDABLE_ENUM(UiImageButtonStyle, Ui);

/// The one look of a label in the world.
enum class WorldLabelStyle { Text };
BINDABLE_ENUM(WorldLabelStyle, Text);

/// The one look of the bottom bar's buttons.
enum class UiBottomUiButtonStyle { BottomUiButton };
BINDABLE_ENUM(UiBottomUiButtonStyle, BottomUiButton);

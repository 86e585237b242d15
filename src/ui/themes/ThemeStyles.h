#pragma once

#include "model/config/IThemeConfig.h"

/// The part of `theme` that a style names.
const UiButtonStyleContent& StyleOf(const IThemeConfig& theme, UiButtonStyle style);
const UiLabelStyleContent& StyleOf(const IThemeConfig& theme, UiLabelStyle style);
const UiBackgroundStyleContent& StyleOf(const IThemeConfig& theme, UiBackgroundStyle style);

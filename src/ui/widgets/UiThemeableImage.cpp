/*
 * Puts the theme's tint over the image's colour at each update, unless its element is not
 * themeable.
 */
#include "ui/widgets/UiThemeableImage.h"

#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(UiThemeableImage);

void UiThemeableImage::Bind(Fields& fields) {
    UiImage::Bind(fields);
    BIND(Style);
}

void UiThemeableImage::UpdateState() {
    if (isThemeable())
        Color(theme().UiThemeableImage().Color);
}

/*
 * Binds the parts of a bottom bar button and paints them from the theme.
 */
#include "ui/widgets/UiBottomUiButton.h"

#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(UiBottomUiButton);

void UiBottomUiButton::Bind(Fields& fields) {
    UiButtonBase::Bind(fields);
    BIND(Frame, Icon, HitArea, Label, CanvasGroup, Style);
}

void UiBottomUiButton::ShowLook(Look look) {
    const UiBottomUiButtonStyleContent& style = theme().BottomUiButton();
    Frame->Color(style.BorderColor);
    Icon->Color(style.IconColor);
    Label->Color(style.LabelColor);
    // The colours above are the same for each look, so alpha alone tells the looks apart.
    CanvasGroup->alpha(look == Look::Up ? 1 : look == Look::Down ? style.AlphaOnPress : style.AlphaOnDisable);
}

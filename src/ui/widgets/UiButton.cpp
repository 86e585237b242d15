/*
 * Takes a button's look and sound from the theme entry that its style names, looked up anew on
 * each call.
 */
#include "ui/widgets/UiButton.h"

#include "platform/scene/ScriptFields.h"
#include "ui/themes/ThemeStyles.h"

REGISTER_SCRIPT(UiButton);

void UiButton::Bind(Fields& fields) {
    // Without this call, IsInteractable and Animations would not be bound.
    UiButtonBase::Bind(fields);
    BIND(Label, Image, Style);
}

void UiButton::ShowLook(Look look) {
    const UiButtonStyleContent& style = StyleOf(theme(), Style);
    Image->Sprite(style.Sprite);
    Image->Color(ColorFor(style, look));
    Label->Style = style.LabelStyle;
}

UiButtonBase::ButtonSound UiButton::sound() const {
    const UiButtonStyleContent& style = StyleOf(theme(), Style);
    return {style.Sound, style.Pitch};
}

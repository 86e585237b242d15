/*
 * The style picks one entry of the theme, and both the font and the applied look come from it.
 */
#include "ui/widgets/UiLabel.h"

#include "platform/scene/ScriptFields.h"
#include "ui/themes/ThemeStyles.h"

REGISTER_SCRIPT(UiLabel);

void UiLabel::Bind(Fields& fields) {
    BaseLabel::Bind(fields);
    BIND(Style);
}

Resource<Font> UiLabel::GetFont() const {
    return ChooseFont(theme().FontOverwrite(), StyleOf(theme(), Style));
}

void UiLabel::UpdateState() {
    if (isThemeable())
        Apply(StyleOf(theme(), Style));
}

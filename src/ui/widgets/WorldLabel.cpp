/*
 * Takes font, material and look from the theme's world text, where an overwrite may replace the
 * first two.
 */
#include "ui/widgets/WorldLabel.h"

#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(WorldLabel);

void WorldLabel::Bind(Fields& fields) {
    BaseLabel::Bind(fields);
    BIND(Style);
}

Resource<Font> WorldLabel::GetFont() const {
    return ChooseFont(theme().WorldFontOverwrite(), theme().WorldText());
}

void WorldLabel::UpdateState() {
    if (!isThemeable())
        return;
    const WorldLabelFontOverwrite* overwrite = ForLanguage(theme().WorldFontOverwrite());
    // Without an overwrite the world text's own material is set again, which undoes an earlier
    // one.
    Label->fontMaterial(overwrite ? overwrite->Material : theme().WorldText().Material);
    Apply(theme().WorldText());
}

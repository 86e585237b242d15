/*
 * Lists, for each style record, the members that are read from authored data. A member left out of
 * its list is not filled by Bind. The header only forward-declares the clip, sprite, font and font
 * material types, so their definitions are included here.
 */
#include "model/theme/StyleContent.h"

#include "platform/audio/AudioClip.h"
#include "platform/canvas/Sprite.h"
#include "platform/text/Font.h"
#include "platform/text/FontMaterial.h"

void UiBackgroundStyleContent::Bind(Fields& fields) {
    BIND(Sprite, Color);
}

void UiButtonStyleContent::Bind(Fields& fields) {
    BIND(Sprite, UpColor, DownColor, DisabledColor, LabelStyle, Sound, Pitch);
}

void UiImageButtonStyleContent::Bind(Fields& fields) {
    BIND(UpColor, DownColor, DisabledColor, Sound, Pitch);
}

// Unlike the other two button records, this one has no Pitch, and it expresses pressed and
// disabled by alpha instead of by colour.
void UiBottomUiButtonStyleContent::Bind(Fields& fields) {
    BIND(Sound, BorderColor, IconColor, LabelColor, AlphaOnPress, AlphaOnDisable);
}

void UiLabelStyleContent::Bind(Fields& fields) {
    BIND(Font, Color, MaxSize);
}

void WorldLabelStyleContent::Bind(Fields& fields) {
    BIND(Font, Material, Color, MaxSize);
}

void UiThemeableImageStyleContent::Bind(Fields& fields) {
    BIND(Color);
}

void UiLabelFontOverwrite::Bind(Fields& fields) {
    BIND(Font, Language);
}

// The material is replaced together with the font, as world labels take both from their style.
void WorldLabelFontOverwrite::Bind(Fields& fields) {
    BIND(Font, Material, Language);
}

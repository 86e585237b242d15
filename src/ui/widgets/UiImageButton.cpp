/*
 * Binds, tints and gives a sound to buttons made of one picture, with the same code for sprites
 * and textures.
 */
#include "ui/widgets/UiImageButton.h"

#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(UiImageButton);
REGISTER_SCRIPT(UiRawImageButton);

template <class Picture>
void UiPictureButton<Picture>::Bind(Fields& fields) {
    UiButtonBase::Bind(fields);
    BIND(Image, HitArea, Style);
}

template <class Picture>
void UiPictureButton<Picture>::OnCreated() {
    if (HitArea)
        HitArea->Color(Color::Clear);
}

template <class Picture>
void UiPictureButton<Picture>::ShowLook(Look look) {
    Image->Color(ColorFor(theme().UiImageButton(), look));
}

template <class Picture>
UiButtonBase::ButtonSound UiPictureButton<Picture>::sound() const {
    const UiImageButtonStyleContent& style = theme().UiImageButton();
    return {style.Sound, style.Pitch};
}

// The header declares both instantiations extern, so their members come from here. Another picture
// type needs a line in both places.
template class UiPictureButton<UiImage>;
template class UiPictureButton<UiRawImage>;
